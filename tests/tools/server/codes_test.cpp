// The codes that stand for a player's data: long and random, slow to guess, and of use only to
// the players they belong to.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <set>
#include <thread>

#include "tests/support/loopback_server.h"
#include "tests/support/protocol_client.h"

namespace {

using test::ProtocolClient;

// The two refusals that these tests tell apart: kParamNg answers a code that was checked and
// didn't fit, kNg a caller who has to wait and learns nothing about the code.
constexpr int kNg = 1;
constexpr int kParamNg = 6;
// Wrong codes that one caller may send before he has to wait. The two constants below are the
// allowance that callers share, and what it earns back each second.
constexpr int kFreeGuesses = 5;
constexpr int kServerFreeGuesses = 20;
constexpr double kServerGuessesPerSecond = 2;
// Long enough for a caller who used up his guesses to earn one back.
constexpr auto kOneGuessLater = std::chrono::milliseconds(2100);
constexpr const char* kSupport = "/support/Wq5nKd2e/save.php?pid=138&ver=115";

// GoogleTest builds this fixture anew for each test, so the tests share neither the server object
// nor the client.
class Codes : public testing::Test {
 protected:
  // The first column of the first row as text. No row gives "(none)", so a failed comparison shows
  // that nothing was found.
  std::string One(const std::string& sql) const {
    const auto rows = server_.Query(sql);
    return rows.empty() || rows[0].empty() ? "(none)" : rows[0][0];
  }

  // Sends data to be fetched elsewhere and returns its code, or "(refused)" when the reply has no
  // payload.
  std::string Start(const ProtocolClient::Player& player, const std::string& data) const {
    return test::Payload(client_.As(player, "migration.php", {{"mode", "start"}}, data))
        .value_or("(refused)");
  }

  // Returns the whole reply, because some tests want the data in it and others the error.
  ProtocolClient::Reply Read(const ProtocolClient::Player& player, const std::string& code) const {
    return client_.As(player, "migration.php", {{"mode", "read"}, {"pw", code}});
  }

  // Declared before the client, which needs its port: members are initialised in the order of
  // their declaration. The option provides the file that the support test asks for.
  test::LoopbackServer server_{{.arguments = {"--option", "support.file.123456789012=0A0B"}}};
  ProtocolClient client_{server_.Port()};
};

// Twelve characters, as many as the code panel takes, that a player cannot mistake for others.
TEST_F(Codes, AMigrationCodeIsTwelveRandomCharactersOfThePanel) {
  const ProtocolClient::Player ann = client_.SignUp();
  // Leaves out 0, 1, I, M, O and W.
  const std::regex form("[2-9A-HJ-LNP-VX-Z]{12}");
  std::set<std::string> codes;
  for (int i = 0; i < 20; ++i) {
    const std::string code = Start(ann, "data");
    EXPECT_TRUE(std::regex_match(code, form)) << code;
    codes.insert(code);
  }
  // A set drops duplicates, so 20 entries mean that no code came twice, even for the same player
  // and data.
  EXPECT_EQ(codes.size(), 20U);
  EXPECT_EQ(test::ErrorCode(client_.Game("migration.php", {{"mode", "start"}}, "data")), kParamNg)
      << "nobody's data";
}

TEST_F(Codes, AfterAFewWrongCodesEvenTheRightOneWaits) {
  const ProtocolClient::Player ann = client_.SignUp();
  const ProtocolClient::Player eve = client_.SignUp();
  const std::string code = Start(ann, "Ann's store");
  for (int i = 0; i < kFreeGuesses; ++i) {
    // Eleven characters and a digit make twelve, the length of a real code. Each guess differs
    // from the last and is still checked, hence kParamNg.
    EXPECT_EQ(test::ErrorCode(Read(eve, "ABCDEFGH234" + std::to_string(i))), kParamNg);
  }
  const ProtocolClient::Reply refused = Read(eve, code);
  EXPECT_EQ(test::ErrorCode(refused), kNg) << refused.body;
  EXPECT_NE(refused.body.find("too many wrong codes"), std::string::npos) << refused.body;
  // The other modes take a code as well, so they have to be locked too, or they would tell a
  // waiting caller whether it is right.
  for (const char* mode : {"state", "check", "cancel", "complete"}) {
    EXPECT_EQ(test::ErrorCode(client_.As(eve, "migration.php", {{"mode", mode}, {"pw", code}})),
              kNg)
        << mode;
  }
  EXPECT_EQ(One("SELECT state FROM migrations"), "0") << "nothing was done for the guesser";

  // Bob reads before the pause, while Eve still has to wait, which shows that the wait belongs to
  // the caller and not to the code.
  const ProtocolClient::Player bob = client_.SignUp();
  EXPECT_EQ(test::Payload(Read(bob, code)), "Ann's store") << "another caller has his own turn";
  std::this_thread::sleep_for(kOneGuessLater);
  EXPECT_EQ(test::Payload(Read(eve, code)), "Ann's store") << "a guess is earned back";
}

// A new user id for each guess does not help: the server counts all wrong codes too, and checks
// no more than its free guesses and the ones it earns back meanwhile.
TEST_F(Codes, FreshCallersShareTheServersGuesses) {
  // Well above the shared free guesses, so that some are refused unless the loop takes very long.
  constexpr int kGuesses = 60;
  const auto start = std::chrono::steady_clock::now();
  int checked = 0;
  int refused = 0;
  for (int i = 0; i < kGuesses; ++i) {
    const int code = test::ErrorCode(Read(client_.SignUp(), "WRONG" + std::to_string(i)));
    checked += code == kParamNg;
    refused += code == kNg;
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(checked + refused, kGuesses);
  // The clock runs from before the first guess until after the last, so the server can't have
  // earned more than this allows. If the loop takes 3 seconds, at most 20 + 2 * 3 + 1 = 27 codes
  // may be checked; the 1 leaves room for rounding.
  EXPECT_LE(checked, kServerFreeGuesses + kServerGuessesPerSecond * took.count() + 1)
      << "in " << took.count() << " s";
  EXPECT_GT(refused, 0);
}

TEST_F(Codes, ACodeTypedInSmallLettersIsTheSame) {
  const ProtocolClient::Player ann = client_.SignUp();
  std::string code = Start(ann, "Ann's store");
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(test::Payload(Read(client_.SignUp(), code)), "Ann's store");
}

TEST_F(Codes, OnlyTheSenderCancelsHisMigration) {
  const ProtocolClient::Player ann = client_.SignUp();
  const ProtocolClient::Player eve = client_.SignUp();
  const std::string code = Start(ann, "Ann's store");
  // Eve holds the right code and still gets the answer to a wrong one.
  EXPECT_EQ(test::ErrorCode(client_.As(eve, "migration.php", {{"mode", "cancel"}, {"pw", code}})),
            kParamNg);
  EXPECT_EQ(test::Payload(Read(eve, code)), "Ann's store") << "still there";
  EXPECT_EQ(test::Payload(client_.As(ann, "migration.php", {{"mode", "cancel"}, {"pw", code}})),
            "-1");
  EXPECT_EQ(One("SELECT count(*) FROM migrations"), "0");
}

// The account server's link takes a waiting code of the caller's own, for an account that exists.
TEST_F(Codes, AnAccountIsLinkedOnlyToTheCallersOwnCode) {
  const ProtocolClient::Player ann = client_.SignUp();
  const ProtocolClient::Player eve = client_.SignUp();
  const std::string code = Start(ann, "Ann's store");
  // The login is what creates the account whose id is looked up next.
  client_.Plain("/ncmb/html/login.php?key=0123456789ab&name=Eve&password=pw");
  const std::string account = One("SELECT objid FROM accounts WHERE name = 'Eve'");
  const auto link = [&](const ProtocolClient::Player& player, const std::string& mode,
                        const std::string& objectId) {
    return client_.Scrambled("/web/external_pelmogame/pelmogame_migration.php",
                             {{"mode", mode}, {"pw", code}, {"userid", player.userId}}, objectId);
  };
  // One condition fails at a time: first the code is another player's while the account exists,
  // then the code is the caller's own and the account is missing. Neither may leave a link behind.
  EXPECT_EQ(test::ErrorCode(link(eve, "start", account)), kParamNg) << "Ann's code";
  EXPECT_EQ(test::ErrorCode(link(ann, "start", "no-such-account")), kParamNg);
  EXPECT_EQ(One("SELECT count(*) FROM migration_links"), "0");
  EXPECT_EQ(test::Payload(link(eve, "read", "no-such-account")), "-99");

  // An assertion that ends the test, since the read below has nothing to find without the link.
  ASSERT_EQ(test::Payload(link(ann, "start", account)), "1");
  // The test can't foresee this value, so it takes it from the database and expects it as the last
  // of the three fields in the reply.
  const std::string kept = One("SELECT kept FROM migrations");
  EXPECT_EQ(test::Payload(link(ann, "read", account)), ann.userId + "," + code + "," + kept);
}

TEST_F(Codes, ASupportCodeIsTwelveRandomDigitsAndSlowToGuess) {
  const std::string file = std::string(kSupport) + "&load=123456789012.bin";
  // The size in bytes: the fixture's file is given as 0A0B in hex, which is two bytes.
  EXPECT_EQ(client_.Plain(file + "&size=1").body, "2");
  for (int i = 0; i < kFreeGuesses; ++i) {
    // Eleven zeros and a digit, so the wrong names have the twelve digits of a real one.
    const std::string wrong = "00000000000" + std::to_string(i) + ".bin";
    EXPECT_EQ(client_.Plain(std::string(kSupport) + "&load=" + wrong + "&size=1").body,
              "NG\n-200\nno such data");
  }
  // The name that worked above is now refused, for loading as well as for deleting, and the count
  // below shows that the file is still there.
  EXPECT_EQ(test::ErrorCode(client_.Plain(file + "&size=1")), kNg);
  EXPECT_EQ(test::ErrorCode(client_.Plain(std::string(kSupport) + "&delete=123456789012.bin")),
            kNg);
  EXPECT_EQ(One("SELECT count(*) FROM support_files"), "1") << "deleted by nobody";

  const std::string upload = std::string(kSupport) + "&index=0&uid=1&file=";
  // Uploading needs no code, so it goes through although this caller has used up his guesses. Both
  // parts are sent before the upload is published.
  ASSERT_TRUE(test::Payload(client_.Plain(upload + "info", "report")));
  ASSERT_TRUE(test::Payload(client_.Plain(upload + "save", "save bytes")));
  const std::string code = server_.PublishSupportUpload();
  EXPECT_TRUE(std::regex_match(code, std::regex("[0-9]{12}"))) << code;
  // Publishing once more gives another code, so the code isn't derived from the upload alone.
  EXPECT_NE(code, server_.PublishSupportUpload());
}

}  // namespace
