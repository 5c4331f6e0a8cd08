#pragma once

namespace lv {

class GameHost;

// Each area builds its services, hands them to the host (GameHost::keep), fills its pointers of
// the Platform and registers what the engine needs. One file each, owned by that area.
void installPhysicsAndVehicles(GameHost& host);  // PhysicsInstall.cpp
void installAdsAndAnalytics(GameHost& host);     // AdsInstall.cpp
void installScreenServices(GameHost& host);      // ScreenServicesInstall.cpp
void installWeb(GameHost& host);                 // WebInstall.cpp

}  // namespace lv
