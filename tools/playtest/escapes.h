#pragma once

/// The two ways out. Each step goes by what it finds in the house, so any can be taken up again after a lost day.
namespace playtest {

/// Opens every lock that is on the exit door, and comes to it with its key.
void unlockTheExitDoor();
/// That, then opens the door.
void leaveByTheDoor();

/// Fits the battery, the engine part with its screws and the spark plug, and fills the tank.
void repairCar();
void openGarage();
/// Fetches the key, gets in and starts the engine.
void startCar();
/// Does what the car still needs, gets in, starts it and drives through the wall; also from the driver's seat.
void leaveByCar();
/// Reverses if need be, drives forward, and waits until the drive is over.
void driveForward();

}  // namespace playtest
