#include <gtest/gtest.h>

#include "protocol/account.h"
#include "protocol/destinations.h"
#include "protocol/game_login.h"
#include "protocol/role_creation.h"
#include "server/role/roster.h"
#include "support/log_watch.h"
#include "support/test_server.h"

namespace velmoran::server {
namespace {

using Result = USER_LoginGameResponse::Result;

/// The account centre and the game servers, asked as a client would.
class LoginServer : public testing::Test {
protected:
    /// Registers and logs in; gives the login key.
    std::string logIn(Peer& peer, const std::string& name = "tester") {
        peer.send(ACCOUNTCENTER_RegisterRequest{name, "secret-1"});
        peer.send(ACCOUNTCENTER_LoginRequest{name, "secret-1", "ACCBRENNIK"});
        return peer.received<ACCOUNTCENTER_LoginResponse>().value().keyOrRefusal;
    }

    USER_LoginGameResponse join(Peer& peer, const std::string& key, int32_t serverId) {
        return peer.send(USER_LoginGameRequest{.loginKey = key}, serverId).received<USER_LoginGameResponse>().value();
    }

    LogWatch log;
    TestServer server;
    Peer& player = server.addPeer();
};

TEST_F(LoginServer, AGameServerTakesOnlyTheKeyOfThisConnectionAndAnOpenServer) {
    const std::string key = logIn(player);
    Peer& stranger = server.addPeer();
    EXPECT_EQ(join(stranger, key, 5).result, Result::Refused);
    EXPECT_EQ(join(player, "wrong", 5).result, Result::Refused);
    const auto closed = join(player, key, 3);
    EXPECT_EQ(closed.result, Result::Refused);
    EXPECT_EQ(closed.message, "东海龙宫正在停机维护，请先到其他服务器游历。");
    EXPECT_EQ(join(player, key, 77).result, Result::Refused);

    const auto joined = join(player, key, 5);
    EXPECT_EQ(joined.result, Result::NoRole);
    EXPECT_FALSE(joined.roleName.empty());
    EXPECT_FALSE(joined.announcesUpdate());
    join(player, key, 2);
    player.send(ACCOUNTCENTER_LoginRequest{"tester", "secret-1", "ACCBRENNIK"});
    EXPECT_EQ(player.received<ACCOUNTCENTER_LoginResponse>()->recentServers, (std::vector<int16_t>{2, 5}));
}

TEST_F(LoginServer, RequestsAfterAPasswordWaitForItsCheck) {
    const auto sendAtOnce = [&](auto request) {
        Segment segment = createSegment(request);
        segment.setDestId(kAccountCenterId);
        player.link().send(segment);
    };
    sendAtOnce(ACCOUNTCENTER_RegisterRequest{"tester", "secret-1"});
    sendAtOnce(ACCOUNTCENTER_RegisterRequest{"tester", "secret-2"});
    sendAtOnce(ACCOUNTCENTER_LoginRequest{"tester", "secret-2", "ACCBRENNIK"});
    sendAtOnce(ACCOUNTCENTER_LoginRequest{"tester", "secret-1", "ACCBRENNIK"});
    sendAtOnce(ACCOUNTCENTER_NoticeRequest{});
    server.settle();

    std::vector<MessageId> answers;
    std::ranges::transform(player.inbox, std::back_inserter(answers), &Segment::getId);
    EXPECT_EQ(answers, (std::vector{ACCOUNTCENTER_RegisterResponse::id, ACCOUNTCENTER_RegisterResponse::id,
                                    ACCOUNTCENTER_LoginResponse::id, ACCOUNTCENTER_LoginResponse::id,
                                    ACCOUNTCENTER_NoticeResponse::id}));
    EXPECT_EQ(decode<ACCOUNTCENTER_RegisterResponse>(player.inbox[1])->result, AccountResult::Refused);
    EXPECT_EQ(decode<ACCOUNTCENTER_LoginResponse>(player.inbox[2])->result, AccountResult::Refused);
    EXPECT_EQ(decode<ACCOUNTCENTER_LoginResponse>(player.inbox[3])->result, AccountResult::Accepted);
}

TEST_F(LoginServer, ARoleIsMadeOnlyWithAFreeNameThatFits) {
    const std::string key = logIn(player);
    join(player, key, 5);
    createRole(*server, {999, 5}, {.name = "李逍遥"});
    const std::pair<USER_CreateActorRequest, const char*> refusals[] = {
        {{.name = ""}, "角色名不能为空"},
        {{.name = "一二三四五"}, "角色名最多4个汉字或8个字母"},
        {{.name = "李逍遥"}, "该角色名已被使用"},
        {{.name = "a b"}, "角色名不能含有空格或特殊符号"},
        {{.name = "李\u3000白"}, "角色名不能含有空格或特殊符号"},
        {{.name = "<c1>x"}, "角色名不能含有空格或特殊符号"},
        {{.name = "\u200b\u200d\ufeff"}, "角色名不能含有空格或特殊符号"},  // drawn as nothing
        {{.name = "\u3164\u2800"}, "角色名不能含有空格或特殊符号"},        // fillers that look blank
        {{.name = "\x01\x7f"}, "角色名不能含有空格或特殊符号"},
        {{.name = "甲\u202e乙"}, "角色名不能含有空格或特殊符号"},  // turns the text that follows around
        {{.name = "\u200f"}, "角色名不能含有空格或特殊符号"},
        {{.name = "小白", .job = 3}, "请选择职业和性别"},
    };
    for (const auto& [request, text] : refusals) EXPECT_EQ(player.send(request, 5).refusal(), text) << text;

    const auto made = player.send(USER_CreateActorRequest{.name = "小白", .sex = SEX_FEMALE, .job = 2}, 5)
                          .received<USER_CreateActorResponse>();
    ASSERT_TRUE(made);
    const Role* role = findRoleNamed(*server, "小白");
    ASSERT_TRUE(role);
    EXPECT_EQ(std::tuple(role->id, role->job, role->sex), std::tuple(made->roleId, 3, SEX_FEMALE));
    EXPECT_EQ(player.send(USER_CreateActorRequest{.name = "小黑"}, 5).refusal(), "您在本服已有角色");
    EXPECT_EQ(join(player, key, 5).roleName, "小白");
}

TEST_F(LoginServer, ASecondLoginOfTheAccountEndsTheFirstByAPushAlone) {
    const std::string key = logIn(player);
    join(player, key, 5);
    player.send(USER_CreateActorRequest{.name = "小白"}, 5);

    Peer& other = server.addPeer();
    other.send(ACCOUNTCENTER_LoginRequest{"tester", "secret-1", "ACCBRENNIK"});
    join(other, other.received<ACCOUNTCENTER_LoginResponse>()->keyOrRefusal, 5);
    EXPECT_TRUE(player.received<USER_RickOldClientSync>());
    EXPECT_EQ(player.link().state(), wire::Link::State::Open);
    EXPECT_EQ(player.send(USER_RandomNameRequest{}, 5).refusal(), "您的账号已在其他设备登录");
    EXPECT_TRUE(other.send(USER_RandomNameRequest{}, 5).received<USER_RandomNameResponse>());
}

}  // namespace
}  // namespace velmoran::server
