#include <csignal>
#include <cstdio>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "native/base_layer.h"
#include "protocol/error.h"
#include "support/temp_folder.h"

namespace velmoran {
namespace {

using testing::HasSubstr;

/// The real server program, on a free port.
class ServerProgram {
public:
    explicit ServerProgram(const Path& folder)
        : output_(popen(fmt::format("echo $$; exec '{}/velmoran-server' --port 0 --data-dir '{}' 2>&1",
                                    programFolder().string(), folder.string())
                            .c_str(),
                        "r")),
          process_(std::stoi(readLine())),
          firstLine_(readLine()) {}
    ~ServerProgram() { stop(); }

    const std::string& firstLine() const { return firstLine_; }
    uint16_t port() const { return std::stoi(firstLine_.substr(firstLine_.rfind(':') + 1)); }

    /// Gives the wait status.
    int stop() {
        if (output_) kill(process_, SIGTERM);
        return wait();
    }
    int wait() { return output_ ? pclose(std::exchange(output_, nullptr)) : -1; }

private:
    std::string readLine() {
        std::array<char, 512> line{};
        return std::fgets(line.data(), line.size(), output_) ? line.data() : "";
    }

    FILE* output_;
    pid_t process_;
    std::string firstLine_;
};

TEST(ServerProgram, AnswersOnThePortThatItPrintsAndKeepsItsFolderToItself) {
    const TempFolder folder;
    ServerProgram server(folder.path());
    BaseLayer client({.port = server.port()});
    bool answered = false;
    const auto listening = client.on<ERROR_Refusal>([&](const ERROR_Refusal&) { answered = true; });
    client.connect();
    client.socket().sendRequest({{MainType{120}, 1}, {}});
    do client.poll();
    while (!answered && client.socket().link()->state() != wire::Link::State::Closed);
    EXPECT_TRUE(answered);

    ServerProgram second(folder.path());
    ASSERT_THAT(second.firstLine(), HasSubstr("another server"));
    EXPECT_NE(second.wait(), 0);
    EXPECT_EQ(server.stop(), 0);
}

TEST(ServerProgram, DoesNotStartOnADamagedSave) {
    const TempFolder folder;
    ASSERT_TRUE(writeFileAtomically(folder / "save.json", "{"));
    ServerProgram server(folder.path());
    ASSERT_THAT(server.firstLine(), HasSubstr("save.json is damaged"));
    EXPECT_NE(server.wait(), 0);
    EXPECT_EQ(readFile(folder / "save.json"), "{");
}

}  // namespace
}  // namespace velmoran
