/*
 * Builds a set of animation states from an XML file and refuses the file at the first mistake. The
 * constructor goes over the State elements twice: ReadState first collects tracks, events, length
 * and condition, then ReadNext links each state to its successor, which may stand further down.
 * Every curve is widened to four numbers, whatever it was written as. Tracks refer by index to one
 * list of channels shared by all states, so a property used in several states is listed once.
 */
#include "Engine/Animation/AnimationSet.h"

#include "Engine/Assets/XmlFile.h"
#include "Engine/Scene/Theme.h"

namespace velmarsk {
namespace {

using Channel = AnimationSet::Channel;
using Kind = AnimatedProperty::Kind;
using State = AnimationSet::State;
using Value = AnimatedProperty::Value;

Value Widen(float number) {
  return Value(number);
}

Value Widen(Vec2 vector) {
  return {vector, 0, 0};
}

Value Widen(Color color) {
  return {color.r, color.g, color.b, color.a};
}

// Parses the keys as T, so that each attribute keeps its own notation, then converts them to the
// common value type.
template <class T>
Curve<Value> ReadCurve(const XmlFile& xml, pugi::xml_node element, const char* attribute) {
  const auto written = xml.Require<Curve<T>>(element, attribute);
  Curve<Value> curve;
  for (const auto& key : written.keys) {
    // On and off become 1 and 0 and always step: a blend would pass through 0.5, which counts as
    // on, and so switch at the wrong time.
    curve.keys.push_back({key.time, Widen(key.value), std::is_same_v<T, bool> ? Ease::Step : key.ease});
  }
  return curve;
}

struct TrackAttribute {
  const char* name;
  Kind kind;
  Curve<Value> (*read)(const XmlFile&, pugi::xml_node, const char*);
};

// One Track element may carry several of these attributes; each becomes a track of its own, in the
// order of this table.
constexpr TrackAttribute kTrackAttributes[] = {
    {"pos", Kind::Position, ReadCurve<Vec2>}, {"rotation", Kind::Rotation, ReadCurve<float>},
    {"scale", Kind::Scale, ReadCurve<Vec2>},  {"color", Kind::Color, ReadCurve<Color>},
    {"alpha", Kind::Alpha, ReadCurve<float>}, {"active", Kind::Active, ReadCurve<bool>},
};

struct Condition {
  std::string parameter;
  // Used when the text gives no number, so "open" means the same as "open=1".
  int value = 1;
};

// "gear=3" gives the parameter "gear" and the value 3. Without an equals sign the whole text is
// the parameter.
void ParseValue(std::string_view text, Condition& condition) {
  const size_t equals = text.find('=');
  condition.parameter = Trim(text.substr(0, equals));
  if (equals != std::string_view::npos) {
    condition.value = Parse<int>(Trim(text.substr(equals + 1)));
  }
}

size_t Enlist(const Channel& channel, std::vector<Channel>& channels) {
  // When the channel is not found, this is the size of the list, which is the very index that
  // push_back then gives it. If two states move the same path, the first adds the channel and the
  // second gets the same index.
  const auto index = static_cast<size_t>(std::ranges::find(channels, channel) - channels.begin());
  if (index == channels.size()) {
    channels.push_back(channel);
  }
  return index;
}

void ReadTrack(const XmlFile& xml, pugi::xml_node element, State& state, std::vector<Channel>& channels) {
  xml.AllowOnly(element, {"path", "pos", "rotation", "scale", "color", "alpha", "active"});
  const auto path = xml.Get<std::string>(element, "path", "");
  if (path.empty() && element.attribute("active")) {
    throw xml.ErrorAt(element, "'active' needs a path: an animator cannot switch its own object");
  }
  for (const auto& [name, kind, read] : kTrackAttributes) {
    if (element.attribute(name)) {
      state.tracks.push_back({Enlist({path, kind}, channels), read(xml, element, name)});
      state.length = std::max(state.length, state.tracks.back().curve.Length());
    }
  }
}

void ReadEvent(const XmlFile& xml, pugi::xml_node element, State& state) {
  xml.AllowOnly(element, {"at", "name"});
  const auto time = xml.Require<float>(element, "at");
  // Keeps the events sorted by time whatever their order in the file. Events at the same time stay
  // in file order, because a new one goes after its equals.
  const auto place = std::ranges::upper_bound(state.events, time, {}, &AnimationSet::Event::time);
  state.events.insert(place, {time, xml.Require<std::string>(element, "name")});
  state.length = std::max(state.length, time);
}

State ReadState(const XmlFile& xml, pugi::xml_node element, std::vector<Channel>& channels) {
  // "loop" and "next" are allowed here but read later, by ReadNext.
  xml.AllowOnly(element, {"name", "length", "loop", "next", "when"});
  State state;
  state.name = xml.Require<std::string>(element, "name");
  const Condition when = xml.Get(element, "when", Condition());
  state.parameter = when.parameter;
  state.parameterValue = when.value;

  for (const pugi::xml_node child : element.children()) {
    if (child.name() == std::string_view("Track")) {
      ReadTrack(xml, child, state, channels);
    } else if (child.name() == std::string_view("Event")) {
      ReadEvent(xml, child, state);
    } else {
      throw xml.ErrorAt(child, "a <State> holds only <Track> and <Event>");
    }
  }

  // Must follow the loop above, which has by now raised state.length to the last key or event. A
  // written length can only extend that: with a last key at 0.5, a length of 1 is accepted and 0.4
  // is an error.
  const float length = xml.Get(element, "length", state.length);
  if (length < state.length) {
    throw xml.ErrorAt(element, fmt::format("'{}' has keys or events beyond its length", state.name));
  }
  state.length = length;
  return state;
}

// Looks names up in the set, so it may run only once every state is in it. The result points into
// the set; null means that no state follows.
const State* ReadNext(const XmlFile& xml, pugi::xml_node element, const AnimationSet& set) {
  const bool loops = xml.Get(element, "loop", false);
  if (loops && element.attribute("next")) {
    throw xml.ErrorAt(element, "a state that loops has no 'next'");
  }
  // A looping state is its own successor, so its own name is looked up.
  const pugi::xml_attribute name = element.attribute(loops ? "name" : "next");
  const State* next = name ? set.FindState(name.value()) : nullptr;
  if (name && !next) {
    throw xml.ErrorAt(element, fmt::format("there is no state '{}'", name.value()));
  }
  return next;
}

}  // namespace

AnimationSet::AnimationSet(const AssetFile& file) : Asset(file.path) {
  const XmlFile xml(file);
  xml.AllowOnly(xml.Root(), {});
  for (const pugi::xml_node element : xml.Root().children()) {
    if (element.name() != std::string_view("State")) {
      throw xml.ErrorAt(element, "an <Animation> holds only <State>");
    }
    State state = ReadState(xml, element, _channels);
    // Checked before the state is added, as it would otherwise find itself. Names must be unique
    // because FindState returns the first match.
    if (FindState(state.name)) {
      throw xml.ErrorAt(element, fmt::format("there are two states '{}'", state.name));
    }
    _states.push_back(std::move(state));
  }
  if (_states.empty()) {
    throw xml.ErrorAt(xml.Root(), "an <Animation> needs a <State>");
  }

  // The first pass added one state for each child and threw at anything else, so this iterator and
  // the children run in step. Linking waits until the last push_back, since growth could move the
  // states and leave earlier pointers dangling.
  auto state = _states.begin();
  for (const pugi::xml_node element : xml.Root().children()) {
    (state++)->next = ReadNext(xml, element, *this);
  }
}

const State* AnimationSet::FindState(std::string_view name) const {
  const auto found = std::ranges::find(_states, name, &State::name);
  return found == _states.end() ? nullptr : &*found;
}

}  // namespace velmarsk
