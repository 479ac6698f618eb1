
/*
 * Starts the server program on a temporary folder and judges it by what it first reports, how it
 * ends and what it leaves on disk.
 */
#include <gmock/gmock.h>

#include "native/base_layer.h"
#include "protocol/error.h"
#include "support/server_program.h"
#include "support/temp_folder.h"

namespace velmoran {
namespace {

using testing::HasSubstr;

TEST(ServerProgram, AnswersOnThePortThatItPrintsAndKeepsItsFolderToItself) {
    const TempFolder folder;
    ServerProgram server(folder.path());
    BaseLayer client({.port = server.port()});
    bool answered = false;
    const auto listening = client.on<ERROR_Refusal>([&](const ERROR_Refusal&) { answered = true; });
    client.connect();
    // A refusal is enough here, since it already proves that the printed port is served.
    client.socket().sendRequest({{MainType{120}, 1}, {}});
    // A closed link ends the loop too, so a server that hangs up fails the test instead of
    // stalling it.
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
