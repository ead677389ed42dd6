/*
 * Ties each item to its tag and to the hand's fields through member pointers, so that shared code
 * can handle any item without a branch for it. Lookup runs both ways: a tag from a ray hit gives
 * the item, and the item gives its row. The dart and the shell have no flag or model, so code that
 * follows those pointers must stop at handItemCount or test for null. Rows that name no sound get
 * plockaUppObject from the struct's default.
 */
#include "game/interaction/item_table.h"

namespace game {
namespace {

using H = HandSlot;
using L = ItemLabels;

/// In the order of `Item`.
constexpr ItemKind kinds[] = {
    {"avbitare", &H::haveAvbitare, &H::avbitare, &H::newAvbitare, &L::AvbitarTongText},
    {"hammer", &H::haveHammare, &H::hammare, &H::newHammare, &L::hammerText},
    {"vas", &H::havevas, &H::vas, &H::newvas, nullptr},
    {"vas2", &H::havevas2, &H::vas2, &H::newvas2, nullptr},
    {"safekey", &H::havesafeKey, &H::safeKey, &H::newsafeKey, &L::safeKeyText, &H::plockaUppNyckel},
    {"exitkey", &H::haveexitKey, &H::exitKey, &H::newexitKey, &L::HusnyckelText, &H::plockaUppNyckel},
    {"hanglockkey", &H::havehanglockKey, &H::hanglockKey, &H::newhanglockKey, &L::hangLockKeyText, &H::plockaUppNyckel},
    {"dpadlockCode", &H::havepadlockCode, &H::padlockCode, &H::newpadlockCode, &L::padlockCodeText},
    {"armborst", &H::havearmborst, &H::armborst, &H::newarmborst, &L::CrossbowText, &H::plockaUppCrossbow},
    {"weaponkey", &H::haveweaponKey, &H::weaponKey, &H::newweaponKey, &L::weaponKeyText},
    {"screwdriver", &H::havescrewdriver, &H::screwdriver, &H::newscrewdriver, &L::screwdriverText},
    {"plankawalk", &H::haveplanka, &H::planka, &H::newplanka, &L::plankText},
    {"battery", &H::havebattery, &H::battery, &H::newbattery, &L::batteryText},
    {"tb1", &H::havetb1, &H::tb1, &H::newtb1, &L::tavelbitText},
    {"tb2", &H::havetb2, &H::tb2, &H::newtb2, &L::tavelbitText},
    {"tb3", &H::havetb3, &H::tb3, &H::newtb3, &L::tavelbitText},
    {"tb4", &H::havetb4, &H::tb4, &H::newtb4, &L::tavelbitText},
    {"playhousekey", &H::haveplayhouseKey, &H::playhouseKey, &H::newplayhouseKey, &L::playhouseKeyText,
     &H::plockaUppNyckel},
    {"melon", &H::havemelon, &H::melon, &H::newmelon, &L::melonText},
    {"teddy", &H::haveteddy, &H::teddy, &H::newteddy, &L::teddyText, &H::pickUpTeddy},
    {"kugg1", &H::havekugg1, &H::kugg1, &H::newkugg1, &L::cogwheelText},
    {"kugg2", &H::havekugg2, &H::kugg2, &H::newkugg2, &L::cogwheelText},
    {"message", &H::havemessage, &H::message, &H::newmessage, nullptr},
    {"brunnsvevpickup", &H::havebrunnsvev, &H::brunnsvev, &H::newbrunnsvev, &L::winchhandleText},
    {"shotgun", &H::haveoldShotgun, &H::oldShotgun, &H::newoldShotgun, &L::ShotgunText},
    {"shotgunp1", &H::havegunDel1, &H::gunDel1, &H::newgunDel1, &L::PartOfShotgunText},
    {"shotgunp2", &H::havegunDel2, &H::gunDel2, &H::newgunDel2, &L::PartOfShotgunText},
    {"shotgunp3", &H::havegunDel3, &H::gunDel3, &H::newgunDel3, &L::PartOfShotgunText},
    {"carkey", &H::havecarKey, &H::carKey, &H::newcarKey, &L::carKeyText},
    {"topplock", &H::havetopplock, &H::topplock, &H::newtopplock, &L::EnginePartText},
    {"carbattery", &H::havecarbattery, &H::carbattery, &H::newcarbattery, &L::CarBatteryText},
    {"gascan", &H::havegascan, &H::gascan, &H::newgascan, &L::GasolineCanText, &H::pickUpGascan},
    {"wrench", &H::havewrench, &H::wrench, &H::newwrench, &L::WrenchText},
    {"sparkplug", &H::havesparkplug, &H::sparkplug, &H::newsparkplug, &L::SparkPlugText},
    {"meat", &H::havemeat, &H::meat, &H::newmeat, &L::MeatText},
    {"specialkey", &H::havespecialkey, &H::specialkey, &H::newspecialkey, &L::specialKeyText},
    {"book", &H::havebook, &H::book, &H::newbook, &L::bookText},
    {"arrow", nullptr, nullptr, &H::newArrow, &L::TranquilizerDartText},
    {"ammo", nullptr, nullptr, nullptr, &L::AmmoText},
};
// The array takes its size from its rows, so an item added to the enum without a row, or the
// reverse, fails to compile: shell is 38, hence 39 rows. The order is not checked; two swapped
// rows would compile and give each item the other's fields.
static_assert(std::size(kinds) == itemCount);

}  // namespace

// The enum value is the row index, with no range check: Item::battery is 12 and gives the
// thirteenth row.
const ItemKind& kindOf(Item item) { return kinds[std::size_t(item)]; }

// Compares whole tags, case included: "tb3" is found at index 15, which is picturePiece3. No match
// is a normal result, after which pickUp::look tries the targets.
std::optional<Item> itemTagged(std::string_view tag) {
    for (std::size_t i = 0; i < itemCount; ++i)
        if (kinds[i].tag == tag) return Item(i);
    return std::nullopt;
}

}  // namespace game
