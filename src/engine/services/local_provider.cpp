/*
 * Stands in for an advert provider with placeholders drawn by the game itself. Requests and most
 * events go through `later` into one queue, and beginFrame runs what has come due, so an answer
 * does not arrive inside the call that asked for it. Whether a load succeeds depends on refusal,
 * which wants an app identifier and an ad unit. The adverts and loaders refer back to the
 * provider, so it must outlive them.
 */
#include "engine/services/local_provider.h"

#include "engine/scene/scene.h"
#include "engine/services/placeholder_adverts.h"

namespace engine {
namespace {

// The common part of banners and full-screen adverts: loading, and sending events late. It must be
// owned by a shared_ptr, because shared_from_this throws otherwise.
class LocalAdvert : public Advert, public std::enable_shared_from_this<LocalAdvert> {
public:
    LocalAdvert(LocalProvider& provider, std::string_view adUnit) : provider_(provider) { unit = adUnit; }

    void load(const AdRequest&) override {
        // A load that is asked for while another is under way is dropped, so the two get one
        // answer between them.
        if (std::exchange(loading_, true)) return;
        // The action holds a bare `this`; the last argument keeps the advert alive until the
        // answer has been given.
        provider_.later([this] { finishLoading(); }, LocalProvider::answerSeconds, shared_from_this());
    }
    bool isLoaded() const override { return loaded_; }

protected:
    /// Something to call that sends one of the advert's events, in the next frame.
    std::function<void()> sender(Signal<> Advert::*event) {
        // The function shares ownership of the advert, and so does the action it queues, so the
        // event can still be sent after the game has let go of it.
        return
            [self = shared_from_this(), event] { self->provider_.later([self, event] { ((*self).*event).send(); }); };
    }

    LocalProvider& provider_;
    bool loaded_ = false;

private:
    void finishLoading() {
        const std::string_view refusal = provider_.refusal(unit);
        // Both flags are set before the signal goes out, so a handler may call show or load again
        // at once.
        loading_ = false;
        loaded_ = refusal.empty();
        loaded_ ? loaded.send() : failedToLoad.send(refusal);
    }

    bool loading_ = false;
};

class LocalBanner : public LocalAdvert {
public:
    using LocalAdvert::LocalAdvert;

    Vec2 size{0};
    BannerPosition position = BannerPosition::top;

    void show() override {
        if (!loaded_) return;
        // The object is kept and reused by later calls, so size and position must be set before
        // the first show.
        if (!object_) {
            // There is nowhere to go, so a tap is the whole trip out and back.
            const std::array trip = {sender(&Advert::opening), sender(&Advert::leavingApplication),
                                     sender(&Advert::closed)};
            object_ = showPlaceholderBanner(size, position, [trip] {
                for (const auto& send : trip) send();
            });
        }
        object_.switchOn();
    }
    void hide() override { object_.switchOff(); }

private:
    Object object_;
};

class LocalFullScreenAdvert : public LocalAdvert {
public:
    using LocalAdvert::LocalAdvert;

    bool isVideo = false;

    void show() override {
        // Just one full-screen placeholder can be up at a time. A call that is turned away here
        // does not use up the advert.
        if (!loaded_ || isPlaceholderShowing()) return;
        loaded_ = false;
        FullScreenPlaceholder placeholder{.tapped = sender(&Advert::leavingApplication),
                                          .closed = sender(&Advert::closed)};
        // Queued ahead of `started`, and the queue keeps its order, so a video is heard to open
        // before it starts.
        sender (&Advert::opening)();
        if (isVideo) {
            sender (&Advert::started)();
            // The sender helper handles signals without arguments, so the reward is sent straight
            // from the placeholder's callback.
            placeholder.watched = [self = shared_from_this()] { self->rewarded.send(1, "placeholder"); };
        }
        showPlaceholder(std::move(placeholder));
    }
    void hide() override {}
};

class LocalNativeAd : public NativeAd {
public:
    LocalNativeAd() {
        icon = adChoicesLogo = placeholderPicture();
        pictures = {icon};
        headline = "A placeholder advert";
        callToAction = "Nothing to buy";
        advertiser = "Nobody";
    }

    void registerObject(Role role, Object object) override {
        logTrace("Native ad: part {} is shown by {}", int(role), object.name());
        watchForTaps(object, [role] { logTrace("Native ad: part {} was tapped", int(role)); });
    }
};

class LocalNativeLoader : public NativeAdLoader, public std::enable_shared_from_this<LocalNativeLoader> {
public:
    LocalNativeLoader(LocalProvider& provider, std::string_view unit) : provider_(provider), unit_(unit) {}

    // Unlike an advert, a loader does not drop overlapping calls: two loads give two answers, each
    // with a native ad of its own if it succeeds.
    void load(const AdRequest&) override {
        provider_.later([this] { finishLoading(); }, LocalProvider::answerSeconds, shared_from_this());
    }

private:
    void finishLoading() {
        const std::string_view refusal = provider_.refusal(unit_);
        refusal.empty() ? loaded.send(std::make_shared<LocalNativeAd>()) : failedToLoad.send(refusal);
    }

    LocalProvider& provider_;
    std::string unit_;
};

}  // namespace

LocalProvider::LocalProvider() {
    placeholderPicture();  // Declared now, so that the baker packs it.
    later(
        [this] {
            updated.send();
            completed.send(false, !configuration().remoteSwitches.empty(), 0);
        },
        2 * answerSeconds);
}

// Once a non-empty identifier has been given, a later empty one does not undo it.
void LocalProvider::initialize(std::string_view appId) { initialized_ |= !appId.empty(); }

// Empty means that the request is accepted. The missing app identifier is reported first, even if
// the unit is missing too. The results are literals, so the view stays valid.
std::string_view LocalProvider::refusal(std::string_view unit) const {
    if (!initialized_) return "no app identifier is configured";
    return unit.empty() ? "no ad unit is configured" : "";
}

std::shared_ptr<Advert> LocalProvider::makeBanner(std::string_view unit, Vec2 size, BannerPosition position) {
    auto banner = std::make_shared<LocalBanner>(*this, unit);
    banner->size = size;
    banner->position = position;
    return banner;
}

std::shared_ptr<Advert> LocalProvider::makeInterstitial(std::string_view unit) {
    return std::make_shared<LocalFullScreenAdvert>(*this, unit);
}

std::shared_ptr<Advert> LocalProvider::rewardedVideo() {
    if (!video_) {
        // Made without an ad unit: until the caller fills in `unit`, its loads are refused.
        auto video = std::make_shared<LocalFullScreenAdvert>(*this, "");
        video->isVideo = true;
        video_ = video;
    }
    return video_;
}

std::shared_ptr<NativeAdLoader> LocalProvider::makeNativeLoader(std::string_view unit) {
    return std::make_shared<LocalNativeLoader>(*this, unit);
}

bool LocalProvider::isReady(std::string_view placement) const {
    return initialized_ && placement == "video" && !isPlaceholderShowing();
}

void LocalProvider::show(std::string_view placement) {
    if (isReady(placement)) showPlaceholder({.watched = [] {}});
}

bool LocalProvider::getBool(std::string_view key) const {
    const auto& switches = configuration().remoteSwitches;
    const auto found = switches.find(key);
    // A switch that is not configured reads as false.
    return found != switches.end() && found->second;
}

void LocalProvider::later(std::function<void()> action, double delay, std::shared_ptr<void> keptAlive) {
    pending_.push_back({realTime() + delay, std::move(action), std::move(keptAlive)});
}

void LocalProvider::beginFrame() {
    // What an action adds waits for another frame.
    for (std::size_t i = 0, waiting = pending_.size(); waiting > 0; --waiting) {
        if (pending_[i].due > realTime()) {
            ++i;
            continue;
        }
        // Taken out of the queue before it runs, because the action may add entries and so move
        // the queue's storage. This local also holds keptAlive until the action has returned.
        const Pending next = std::move(pending_[i]);
        pending_.erase(pending_.begin() + std::ptrdiff_t(i));
        next.action();
    }
}

}  // namespace engine
