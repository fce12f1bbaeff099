#pragma once
// The engine's reactive values: single-threaded streams for game code, in the style of the
// reactive extensions. Include this one header.
//   - Subject, ReactiveProperty, ReadOnlyReactiveProperty and ReactiveCommand are the sources;
//     Observable<T> is the copyable stream handle they all are, with the operators as members.
//   - Subscribe answers a shared Disposable. Dropping it does not end the subscription: dispose it or
//     .AddTo(bag) when the subscriber may die first. A source that dies ends its subscriptions silently.
//   - Timers, intervals, Delay and EveryUpdate/EveryFixedUpdate/EveryLateUpdate run in the player
//     loop; PlayerLoop::Reset() ends the ones made before it.
//   - Everything runs on the main thread; nothing here is safe to touch from another thread.
#include "engine/core/DelayType.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/ReadOnlyReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
