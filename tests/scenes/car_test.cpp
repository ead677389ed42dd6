/*
 * Puts the car into several incomplete states, tries to start it and reads the hints that appear.
 * In none of the states are parts, fuel and key all there, so some hint has to show each time.
 */
#include "engine/ui/screen_element.h"
#include "game/house/car_engine.h"
#include "house_test.h"

using namespace engine;

/// The starter's hints in the real house claim nothing that is done to be missing.
TEST_F(HouseTest, TheCarsHintsSayOnlyWhatIsTrue) {
    frames(1);
    const Ref<game::checkTheCar> car = findComponent<game::checkTheCar>();
    const struct {
        bool parts, fuel, key;
    } states[] = {
        {false, false, false}, {false, true, true}, {true, false, true}, {false, true, false}, {true, true, false}};
    for (const auto& state : states) {
        car->batteryOK = car->topplockOK = car->sparkplugOK = state.parts;
        // Five screws leave the count one below the value used for a finished engine.
        car->topplocksskruvar = state.parts ? 6 : 5;
        car->fuelOK = state.fuel;
        car->playerHaveCarKey = state.key;
        car->startCar();
        std::string said;
        for (Object hint : {car->canNotStartCarText, car->needCarKeyText})
            if (hint.isOn()) said += Ref<ScreenElement>(hint)->text();
        SCOPED_TRACE(said);
        EXPECT_FALSE(said.empty());
        EXPECT_FALSE(state.fuel && said.find("fuel") != std::string::npos);
        EXPECT_FALSE(state.parts && said.find("engine") != std::string::npos);
        EXPECT_FALSE(state.key && said.find("key") != std::string::npos);
        // A hint still showing would be read into the next state's text.
        play(3.1f);
    }
}
