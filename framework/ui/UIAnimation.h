#pragma once
// A show or hide animation of a UI entity. An entity lists these in its open and close animations
// and drives them: OnCreation once before the entity registers, BeforeStart right before each play
// (the starting state), Play with the entity's token, ResetDefaultState when the entity is shown
// with its canvas off and after every hide (the state it had when created). A bare UIAnimation
// does nothing. Play must end by cancellation (OperationCanceledError) when its token fires and
// leave the target where it stands.
#include "engine/tasks/CancellationToken.h"
#include "framework/utilities/CorCol.h"
#include "engine/tasks/Task.h"
#include "framework/utilities/MBWithLog.h"

namespace tessmark {

class UIAnimation : public MBWithLog {
public:
    using Base = MBWithLog;

    virtual engine::Task<void> OnCreation();
    virtual void BeforeStart() {}
    virtual void ResetDefaultState() {}
    virtual engine::Task<void> Play(engine::CancellationToken ct);

    // The framework's ease-in-out (flat at both ends: 3t^2 - 2t^3 on [0, 1]), the curve the moving
    // and scaling animations use unless their template hands them the game's own.
    static float EaseInOut(float t);
    static const CorCol::Curve& EaseInOutCurve();
};

} // namespace tessmark
