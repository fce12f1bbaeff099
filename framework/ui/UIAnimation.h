#pragma once
// A show or hide animation of a UI entity. An entity lists these in its open and close animations
// and drives them: OnCreation once before the entity registers, BeforeStart right before each play
// (the starting state), Play with the entity's token, ResetDefaultState when the entity is shown
// with its canvas off and after every hide (the state it had when created). A bare UIAnimation
// does nothing. Play must end by cancellation (OperationCanceledError) when its token fires and
// leave the target where it stands.
#include "engine/tasks/CancellationToken.h"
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
};

} // namespace tessmark
