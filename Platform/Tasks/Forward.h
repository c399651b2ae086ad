/*
 * Names the task types for headers that need no definitions.
 */
#pragma once

namespace Platform {

class CancellationToken;
class CancellationTokenSource;
class Delay;
class MainThreadQueue;
class NextFrame;
class Scheduler;
class Task;

} // namespace Platform
