#pragma once
// The map camera's asset (assets/config/CameraConfig.json). It has no fields yet, but the game
// requires the file, so settings can be added without touching the start-up.
namespace game {

struct CameraConfig {
    template <class Visitor>
    void VisitFields(Visitor&) {}
};

} // namespace game
