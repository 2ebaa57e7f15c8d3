/*
 * Runs a crowd step in two halves. Schedule copies the agents and lays out the obstacles into a
 * Step, then solves it, on the workers if there are many agents; Complete waits for them and
 * writes the outcomes back. Just one step is in flight at a time, because Schedule completes the
 * previous one before it refills the shared Step.
 */
#include "Engine/Crowd/CrowdSimulation.h"

#include <optional>
#include <utility>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_group.h>

#include "Engine/Base/Error.h"
#include "Engine/Base/Log.h"
#include "Engine/Crowd/Checks.h"
#include "Engine/Crowd/CrowdSolver.h"

namespace velmarsk {
namespace {

/// Up to this many agents, handing the step to the workers costs more than it saves.
constexpr size_t kMostSolvedAtOnce = 128;
/// The agents that one worker takes at a time.
constexpr size_t kSliceSize = 64;

void Solve(const crowd::StepInput& input, std::vector<crowd::AgentOutcome>& outcomes) {
  const size_t count = input.agents.size();
  // Sized before the work is split, because the slices share this vector and none may resize it
  // while others use it.
  outcomes.resize(count);
  if (count <= kMostSolvedAtOnce) {
    crowd::SolveAgents(input, 0, count, outcomes);
    return;
  }
  using Range = tbb::blocked_range<size_t>;
  tbb::parallel_for(Range(0, count, kSliceSize),
                    [&](const Range& slice) { crowd::SolveAgents(input, slice.begin(), slice.end(), outcomes); });
}

}  // namespace

void CrowdSettings::Check() const {
  crowd::RequireNotNegative("neighbour distance", neighbourDistance);
  if (maxNeighbours < 0) {
    throw Error("the crowd neighbour count {} is below 0", maxNeighbours);
  }
  crowd::RequirePositive("time horizon", timeHorizon);
  crowd::RequirePositive("obstacle time horizon", obstacleTimeHorizon);
}

/// What a step reads and writes. It outlives the step, so that the next one reuses its room.
struct CrowdSimulation::Step {
  crowd::StepInput input;
  std::vector<crowd::AgentOutcome> outcomes;
  /// The agents of the snapshot, with what is needed to tell whether each still wants its outcome.
  std::vector<CrowdAgent*> agents;
  // The agent pointers do not keep their agents alive, so these tell which may still be followed.
  std::vector<Lifetime> lifetimes;
  std::vector<uint32_t> placements;

  crowd::SegmentLayout staticLayout;
  /// What the static layout was made from.
  std::optional<std::pair<uint64_t, float>> staticSource;
  crowd::SegmentLayout dynamicLayout;

  tbb::task_group work;
  bool onWorkers = false;
};

CrowdSimulation::CrowdSimulation(const CrowdSettings& settings) : _step(std::make_unique<Step>()) {
  SetSettings(settings);
}

CrowdSimulation::~CrowdSimulation() {
  // The workers use the Step, so they must finish before it is freed; their outcomes are dropped.
  // A failure is only logged, since an exception that left the destructor would end the program.
  if (_pending && _step->onWorkers) {
    try {
      _step->work.wait();
    } catch (const std::exception& error) {
      Log::Error("a crowd step failed: {}", error.what());
    }
  }
}

void CrowdSimulation::SetSettings(const CrowdSettings& settings) {
  settings.Check();
  // A step in flight keeps the copy it was scheduled with; the next snapshot takes these.
  _settings = settings;
}

void CrowdSimulation::Schedule(float seconds) {
  if (!std::isfinite(seconds)) {
    throw Error("a crowd step of {} seconds", seconds);
  }
  // Comes before the test for 0, so a step of no length still delivers the previous one. A length
  // that is not finite throws earlier and leaves that one pending.
  Complete();
  if (seconds <= 0) {
    return;
  }
  TakeSnapshot(seconds);
  Step& step = *_step;
  // A small crowd is solved right here, yet its agents still do not move before Complete.
  step.onWorkers = step.input.agents.size() > kMostSolvedAtOnce;
  if (step.onWorkers) {
    step.work.run([&step] {
      step.input.LayAgents();
      Solve(step.input, step.outcomes);
    });
  } else {
    step.input.LayAgents();
    Solve(step.input, step.outcomes);
  }
  // Set last, so that if solving throws above, no half-made outcomes are left to apply.
  _pending = true;
}

void CrowdSimulation::Complete() {
  if (!_pending) {
    return;
  }
  // Cleared before the wait, which rethrows what a task threw: a failed step is then given up, not
  // waited for or applied again.
  _pending = false;
  if (_step->onWorkers) {
    _step->work.wait();
  }
  Apply();
}

void CrowdSimulation::TakeSnapshot(float seconds) {
  Step& step = *_step;
  crowd::StepInput& input = step.input;
  input.seconds = seconds;
  input.settings = _settings;
  input.agents.clear();
  step.agents.clear();
  step.lifetimes.clear();
  step.placements.clear();
  for (const std::unique_ptr<CrowdAgent>& agent : _agents.Agents()) {
    const bool navigates = agent->_navigationEnabled;
    input.agents.push_back({
        .position = agent->_position,
        .velocity = navigates ? agent->_velocity : Vec2(0),
        .preferredVelocity = agent->_preferredVelocity,
        .radius = agent->_radius,
        .obstacleRadius = agent->_obstacleRadius,
        .maxSpeed = agent->_maxSpeed,
        .layers = agent->_layers,
        .ignoredLayers = agent->_ignoredLayers,
        .navigates = navigates,
    });
    step.agents.push_back(agent.get());
    step.lifetimes.emplace_back(agent.get());
    step.placements.push_back(agent->_placements);
  }

  const float cellSize = _settings.neighbourDistance;
  const std::pair source(_staticObstacles.Revision(), cellSize);
  // The source is empty at first and so differs from every pair, which makes the first step lay
  // out the static group.
  if (step.staticSource != source) {
    step.staticLayout.Lay(_staticObstacles, cellSize);
    step.staticSource = source;
  }
  step.dynamicLayout.Lay(_dynamicObstacles, cellSize);
  // These point into the Step itself, so the layouts must stay untouched until the step is
  // completed.
  input.obstacles = {&step.staticLayout, &step.dynamicLayout};
}

void CrowdSimulation::Apply() {
  const Step& step = *_step;
  for (size_t i = 0; i < step.agents.size(); ++i) {
    CrowdAgent* agent = step.agents[i];
    // Whether it is alive must be asked first, because the pointer dangles once the agent is
    // removed. Outcomes go by place in the snapshot, not in the group: if the second of three
    // agents is removed meanwhile, the third still gets outcome 2.
    if (!step.lifetimes[i].IsAlive() || agent->_placements != step.placements[i]) {
      continue;
    }
    agent->_position = step.outcomes[i].position;
    agent->_velocity = step.outcomes[i].velocity;
  }
}

}  // namespace velmarsk
