// The request protocol's addresses, held against bytes worked out apart from the code. Values are
// percent-coded, letters and digits too ("138" is "%31%33%38"); the parameter text is XORed with
// the query key 5a 3c 96 byte by byte ("p" 70 ^ 5a = 2a, "i" 69 ^ 3c = 55, "d" 64 ^ 96 = f2, ...),
// written in Base64, digested with MD5, and percent-coded once more.

#include <gtest/gtest.h>

#include "framework/base/config.h"
#include "framework/language/language.h"
#include "framework/native/bridge.h"
#include "framework/online/pelmo_base.h"

namespace fw {
namespace {

class TestClient final : public PelmoBase {
 public:
  void Save() override {}
  void SaveAll() override {}
};

// Off the debug setting and off the device, so that the package name is empty. The device's
// answers are kept once read, so they are forgotten at each change of device: an earlier test's
// package name must not reach these addresses, nor the editor's empty one later tests.
class RequestProtocol : public ::testing::Test {
 protected:
  RequestProtocol() {
    Config::DEBUG = false;
    Config::ZARNU_EDITOR = true;
    Config::PID = 138;
    Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
    bridge::ForgetDeviceAnswers();
  }
  ~RequestProtocol() override {
    Config::DEBUG = true;
    Config::ZARNU_EDITOR = false;
    bridge::ForgetDeviceAnswers();
  }

  static String Lang() { return Language::Japanese() ? "ja" : "en"; }
  static String Url(const String& cgi, const std::optional<Bytes>& send = std::nullopt) {
    return PelmoBase::MakeUrl(nullptr, 115, "u1", "http://h.test/", cgi, send);
  }
};

TEST_F(RequestProtocol, MakeQueryPairsAKeyWithItsEncodedValue) {
  const struct {
    const char* key;
    String value;
    const char* pair;
  } cases[] = {
      {"values", "", ""},
      {"values", nullptr, ""},
      {"values", "a b", "&values=%61+%62"},
      {"&values=", "x", "&values=%78"},
      {"name", String("Ow") + String(u'\b', 1) + "l", "&name=%4F%77%6C"},
      {"v", "boot+3,x_y", "&v=%62%6F%6F%74%2B%33%2C%78_%79"},
  };
  for (const auto& c : cases) EXPECT_EQ(PelmoBase::MakeQuery(c.key, c.value), c.pair) << c.key;
}

TEST_F(RequestProtocol, ScramblesTheParametersUnderTheGamePath) {
  EXPECT_EQ(Url("time.php"),
            "http://h.test/android/gm138/cgi/time.php?_1="
            "%4B%6C%58%79%5A%78%6D%6C%61%78%6D%6C%61%52%6D%6C%59%68%72%67%50%30%36%72%66%77%2B%6E"
            "%66%77%2B%6E%66%77%2B%6A%66%45%6E%6C%50%30%37%2F%50%67%47%7A%62%51%6D%7A%61%51%30%3D"
            "&_2=6bb1c6fe9ee5304793f891b727149d6e&hl=" +
                Lang() + "&log=222&pkg=");
}

TEST_F(RequestProtocol, OwnParametersComeFirstAndKeepTheirValues) {
  const String own = PelmoBase::MakeUrl(nullptr, 115, "", "http://h.test/", "x.php?a=1", {});
  EXPECT_EQ(own,
            "http://h.test/android/gm138/cgi/x.php?_1="
            "%4F%77%47%6E%66%45%7A%2F%50%67%47%7A%61%51%32%7A%61%51%2B%7A%61%51%53%77%4C%46%6E"
            "%6B%5A%78%6D%6C%61%78%6D%6C%61%78%6D%6C%62%77%3D%3D"
            "&_2=88f42af6c2c474250165ab4b197d5733&hl=" +
                Lang() + "&log=222&pkg=");
  EXPECT_EQ(PelmoBase::MakeUrl(nullptr, 115, "", "http://h.test/", "x.php&a=1", {}), own);
  const String readable = PelmoBase::DecodeUrl(Url("x.php?pid=7&ver=8"));
  EXPECT_EQ(readable, "http://h.test/android/gm138/cgi/x.php?pid=7&ver=8&userid=u1&pkg=");
}

TEST_F(RequestProtocol, AddressesOnOtherServersAndGamePathsStayWhereTheyAre) {
  EXPECT_EQ(PelmoBase::DecodeUrl(Url("https://c.test/com/cgi/lineup.php?lang=ja")),
            "https://c.test/com/cgi/lineup.php?lang=ja&pid=138&ver=115&userid=u1&pkg=");
  EXPECT_EQ(PelmoBase::DecodeUrl(Url("other/gm12/cgi/a.php")),
            "http://h.test/other/gm12/cgi/a.php?pid=138&ver=115&userid=u1&pkg=");
}

// With a body comes its digest; the MD5 of no bytes is d41d8cd98f00b204e9800998ecf8427e.
TEST_F(RequestProtocol, ABodyAddsItsDigest) {
  EXPECT_FALSE(Url("t.php").Contains("_3="));
  EXPECT_TRUE(Url("t.php", Bytes()).Contains("&_3=d41d8cd98f00b204e9800998ecf8427e&hl="));
  EXPECT_EQ(PelmoBase::DecodeUrl(Url("t.php", Bytes())),
            "http://h.test/android/gm138/cgi/t.php?pid=138&ver=115&userid=u1"
            "&_3=d41d8cd98f00b204e9800998ecf8427e&pkg=");
}

TEST_F(RequestProtocol, AnEmptyUserIdSendsNone) {
  const String url = PelmoBase::MakeUrl(nullptr, 115, "", "http://h.test/", "t.php", {});
  EXPECT_EQ(PelmoBase::DecodeUrl(url),
            "http://h.test/android/gm138/cgi/t.php?pid=138&ver=115&pkg=");
}

TEST_F(RequestProtocol, TheClientsLogLevelIsSent) {
  TestClient client;
  client.SetLogLevel("time", 1, 2, 3);
  EXPECT_TRUE(client.MakeUrl("time.php").Contains("&log=123&"));
  EXPECT_TRUE(client.MakeUrl("version.php").Contains("&log=222&"));
}

// Base64 of "A" is "QQ==", 51 51 3d 3d, which the key c3 1e 7b a4 turns into 92 4f 46 99.
TEST_F(RequestProtocol, TheHidingPairIsItsOwnInverse) {
  EXPECT_EQ(PelmoBase::Encode("A"), "");
  Config::DEBUG = true;
  EXPECT_EQ(PelmoBase::Encode("A"), "146,79,70,153");
  EXPECT_EQ(PelmoBase::Decode(Array<int>{146, 79, 70, 153}), "A");
  EXPECT_EQ(PelmoBase::Decode(Array<int>{-110, 79, 70, -103}), "A");
}

TEST_F(RequestProtocol, CountingAddsUpByExactName) {
  TestClient client;
  client.AccessCounter(PelmoBase::ACCESSCOUNT_COMMON, "boot");
  client.AccessCounter(PelmoBase::ACCESSCOUNT_COMMON, "boot");
  client.AccessCounter(PelmoBase::ACCESSCOUNT_COMMON, "Boot", 3);
  client.AccessCounter(PelmoBase::ACCESSCOUNT_USER, "shop", -2);
  const auto common = client.GetAccessCounters(PelmoBase::ACCESSCOUNT_COMMON);
  ASSERT_EQ(common.size(), 2u);
  EXPECT_EQ(common[0].ToString(), "boot+2");
  EXPECT_EQ(common[1].ToString(), "Boot+3");
  EXPECT_EQ(client.GetAccessCounters(PelmoBase::ACCESSCOUNT_USER)[0].ToString(), "shop-2");
}

}  // namespace
}  // namespace fw
