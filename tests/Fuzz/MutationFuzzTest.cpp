// Mutation fuzzing of what comes from outside: the pack's tables and the game server's packets. Off by default; run as
//   VELMARSK_FUZZ_SECONDS=600 build/sanitize/bin/velmarsk-tests --gtest_also_run_disabled_tests --gtest_filter='*Fuzz*'
// Each case feeds mutated real inputs for that long (60 s unless told; VELMARSK_FUZZ_SEED picks the stream) and
// writes the input it is on to fuzz-<case>.input in the working folder, so that the one under a crash or a sanitizer
// report is at hand. A malformed input may only throw or log an error that names the thing.

#include <chrono>
#include <cstdlib>
#include <regex>

#include "Core/Json/Json.h"
#include "Core/Net/NetManager.h"
#include "Core/Net/NetReciver.h"
#include "Data/Schema.h"
#include "Data/Tables.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Strings.h"
#include "Game/Net/ResponseRegister.h"
#include "Game/User/UserModels.h"
#include "Support/GameTest.h"
#include "devserver/Packing.h"

namespace velmarsk {
namespace {

namespace fs = std::filesystem;

/// Messages of the standard library and of the JSON reader, which name nothing of the game.
const std::regex kNamelessMessage(R"(_M_|basic_string|vector|map::at|stoi|stof|bad_|^\[json\.exception)");

int FromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

/// Runs `once` again and again until the time is up; a try on wall time, since the virtual clock is the game's.
template <class Once>
int ForAWhile(Once once) {
  const auto end =
      std::chrono::steady_clock::now() + std::chrono::seconds(FromEnvironment("VELMARSK_FUZZ_SECONDS", 60));
  int tries = 0;
  // One fault is enough to go on with, and its input is then the one on file.
  for (; std::chrono::steady_clock::now() < end && !::testing::Test::HasFailure(); ++tries) {
    once();
  }
  return tries;
}

/// Byte changes of the kinds that break readers: flips, odd values at the edges of a type, cuts, repeats and splices.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : _random(seed) {}

  Random& Dice() { return _random; }

  std::string Bytes(std::string bytes, const std::string& other) {
    for (int changes = _random.Range(1, 5); changes > 0; --changes) {
      Change(bytes, other);
    }
    return bytes;
  }

 private:
  void Change(std::string& bytes, const std::string& other) {
    static constexpr unsigned char kEdges[] = {0x00, 0x01, 0x7F, 0x80, 0x81, 0xFE, 0xFF, 0xC0, 0xE0, 0xF0};
    const int size = static_cast<int>(bytes.size());
    const int at = _random.Range(0, std::max(size, 1));
    switch (_random.Range(0, 7)) {
      case 0:
        if (size > 0) {
          bytes[at] = static_cast<char>(bytes[at] ^ (1 << _random.Range(0, 8)));
        }
        break;
      case 1:
        if (size > 0) {
          bytes[at] = static_cast<char>(kEdges[_random.Range(0, std::ssize(kEdges))]);
        }
        break;
      case 2:
        bytes.resize(at);
        break;
      case 3:
        bytes.erase(at, _random.Range(1, 64));
        break;
      case 4:
        bytes.insert(at, bytes.substr(_random.Range(0, std::max(size, 1)), _random.Range(1, 256)));
        break;
      case 5:
        bytes.insert(at, std::string(_random.Range(1, 8), static_cast<char>(kEdges[_random.Range(0, 10)])));
        break;
      default:
        if (!other.empty()) {
          const int from = _random.Range(0, static_cast<int>(other.size()));
          bytes = bytes.substr(0, at) + other.substr(from, _random.Range(1, 512));
        }
    }
  }

  Random _random;
};

/// Fails with the message unless it names what it is about.
void ExpectNamed(const std::string& message, const std::string& input) {
  EXPECT_FALSE(std::regex_search(message, kNamelessMessage)) << message << "\n for the input in " << input;
}

TEST(FuzzTest, DISABLED_TablesOfThePack) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(BUILT_PACK) / "Data")) {
    files[entry.path().filename().string()] = ReadFile(entry.path());
  }
  ASSERT_FALSE(files.empty());
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) {
    names.push_back(name);
  }

  Mutator mutator(FromEnvironment("VELMARSK_FUZZ_SEED", 1));
  const std::string input = fs::absolute("fuzz-tables.input");
  int refused = 0;
  const int tries = ForAWhile([&] {
    const std::string& name = names[mutator.Dice().Range(0, std::ssize(names))];
    const std::string& other = files[names[mutator.Dice().Range(0, std::ssize(names))]];
    const std::string bytes = mutator.Bytes(files[name], other);
    WriteFile(input, bytes);
    try {
      const cfg::Tables tables([&](const std::string& path) -> std::optional<std::string> {
        for (const auto& [each, real] : files) {
          if (path == cfg::TablePath(each)) {
            return each == name ? bytes : real;
          }
        }
        return std::nullopt;
      });
    } catch (const std::exception& error) {
      ++refused;
      const std::string message = error.what();
      EXPECT_NE(message.find(name), std::string::npos) << message << "\n does not name " << name << " in " << input;
      ExpectNamed(message, input);
    }
  });
  fmt::print("{} mutated tables, {} of them refused\n", tries, refused);
}

class PacketFuzzTest : public GameTest {
 protected:
  PacketFuzzTest() {
    StartFramework();
    UserModels::Load();
    NetReciver::Instance().Init(std::make_unique<ResponseRegister>());
  }

  /// The packets as the game received them from the development server, and each with data once more compressed.
  static std::vector<std::string> Corpus() {
    std::vector<std::string> packets;
    const std::string file = ReadFile(fs::path(TESTS_FOLDER) / "Fuzz/packets.txt");
    for (const std::string_view line : Split(file, '\n')) {
      if (line.empty()) {
        continue;
      }
      packets.emplace_back(line);
      Json packet = Json::parse(line);
      if (!packet["d"].is_null()) {
        const Json data = packet["d"];
        packet["d"] = devserver::GzipBase64(data.is_string() ? data.get<std::string>() : data.dump());
        packet["p"] = 1;
        packets.push_back(packet.dump());
      }
    }
    return packets;
  }

  /// A push rather than a reply, which would reach no handler without its request.
  static std::string AsPush(std::string packet) {
    const Json read = Json::parse(packet, nullptr, false);
    if (read.is_object() && read.contains("o")) {
      Json push = read;
      push.erase("o");
      return push.dump();
    }
    return packet;
  }

  /// Changes one value deep in the packet, or in its data, to one of another kind.
  static std::string Reshaped(const std::string& packet, Random& dice) {
    Json read = Json::parse(packet, nullptr, false);
    if (read.is_discarded()) {
      return packet;
    }
    std::vector<Json*> nodes;
    const auto collect = [&](auto& self, Json& node) -> void {
      nodes.push_back(&node);
      if (node.is_structured()) {
        for (Json& child : node) {
          self(self, child);
        }
      }
    };
    collect(collect, read);
    Json& node = *nodes[dice.Range(0, std::ssize(nodes))];
    const Json kinds[] = {nullptr,
                          -1,
                          0,
                          2147483647,
                          -2147483648LL,
                          1e40,
                          3.5,
                          "",
                          "x|y",
                          "1|2|3",
                          Json::array(),
                          Json::object(),
                          Json::array({nullptr}),
                          true};
    if (node.is_array() && !node.empty() && dice.Value() < 0.3f) {
      node.push_back(node[0]);  // A repeated record.
    } else if (node.is_object() && !node.empty() && dice.Value() < 0.3f) {
      node.erase(node.begin());
    } else {
      node = kinds[dice.Range(0, std::ssize(kinds))];
    }
    return read.dump();
  }
};

TEST_F(PacketFuzzTest, DISABLED_PacketsOfTheServer) {
  const std::vector<std::string> corpus = Corpus();
  Mutator mutator(FromEnvironment("VELMARSK_FUZZ_SEED", 1));
  Random& dice = mutator.Dice();
  const std::string input = fs::absolute("fuzz-packets.input");
  int refused = 0;
  const int tries = ForAWhile([&] {
    std::string packet = corpus[dice.Range(0, std::ssize(corpus))];
    if (dice.Value() < 0.7f) {
      packet = AsPush(packet);
    }
    for (int changes = dice.Range(1, 4); changes > 0; --changes) {
      packet = dice.Value() < 0.75f ? Reshaped(packet, dice)
                                    : mutator.Bytes(packet, corpus[dice.Range(0, std::ssize(corpus))]);
    }
    WriteFile(input, packet);
    NetManager::Instance().OnMessage(packet);
    RunFrames();
    for (const std::string& error : TakeErrors()) {
      ++refused;
      ExpectNamed(error, input);
    }
  });
  fmt::print("{} mutated packets, {} errors logged\n", tries, refused);
}

}  // namespace
}  // namespace velmarsk
