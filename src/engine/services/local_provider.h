#pragma once

#include "engine/core/reserved.h"
#include "engine/scene/system.h"
#include "engine/services/services.h"

namespace engine {

/// Our own provider of adverts and remote settings. It opens no connection and collects nothing: its switches come from
/// the configuration, and its adverts are placeholders, which load only where an identifier has been configured.
class LocalProvider : public System, public AdService, public PlacementService, public RemoteSettings {
public:
    /// How long it takes to answer a request, in real seconds.
    static constexpr double answerSeconds = 0.25;

    LocalProvider();

    void initialize(std::string_view appId) override;
    std::shared_ptr<Advert> makeBanner(std::string_view unit, Vec2 size, BannerPosition position) override;
    std::shared_ptr<Advert> makeInterstitial(std::string_view unit) override;
    std::shared_ptr<Advert> rewardedVideo() override;
    std::shared_ptr<NativeAdLoader> makeNativeLoader(std::string_view unit) override;

    bool isReady(std::string_view placement) const override;
    void show(std::string_view placement) override;

    bool getBool(std::string_view key) const override;

    void beginFrame() override;

    /// Runs `action` at the start of a later frame.
    void later(std::function<void()> action, double delay = 0, std::shared_ptr<void> keptAlive = {});
    /// Why that unit cannot be loaded; empty if it can.
    std::string_view refusal(std::string_view unit) const;

private:
    struct Pending {
        double due;
        std::function<void()> action;
        std::shared_ptr<void> keptAlive;
    };

    std::vector<Pending> pending_ = reserved<Pending>(32);
    std::shared_ptr<Advert> video_;
    bool initialized_ = false;
};

}  // namespace engine
