#pragma once

namespace velmarsk::GameDefine {

/// Where a claimable goal stands: a task, a sign-in day, a chest, an achievement or an activity task. The server sends
/// these numbers.
enum class TaskState { UNFINISH = 0, UNCLAIMED = 1, CLAIMED = 2 };

}  // namespace velmarsk::GameDefine
