/*
 * Sends requests to the migration page of the account server, either to link a data code to the
 * signed-in web account or to read the linked record back. The query's mode picks the action and
 * the body carries the account's object id. Both requests give up at once when nobody is signed
 * in, and a standard exception is logged and turned into false or nothing, so callers need no
 * handler for it.
 */
#include "game/online/migration/pelmo_account_connect.h"

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/online/pelmo_base.h"
#include "game/online/account/login_form.h"

namespace game {
namespace {

constexpr const char* kMigrationPage = "external_pelmogame/pelmogame_migration.php";
constexpr const char* kNothingLinked = "-99";
constexpr int kRecordFields = 3;

}  // namespace

PelmoAccountConnect& PelmoAccountConnect::GetInstance() {
  if (!instance_) instance_ = std::make_unique<PelmoAccountConnect>();
  return *instance_;
}

// Drops the query's first character and puts "?" in its place, so a query must arrive with one
// leading character to lose.
String PelmoAccountConnect::PageAddress(const String& query) {
  return Config::PELMO_ACOUNT_SERVER + kMigrationPage + "?" + query.Substring(1);
}

Bytes PelmoAccountConnect::AccountBody() { return Utf8Bytes(LoginForm::GetUsrObjId()); }

bool PelmoAccountConnect::SendPelmoAccountMigData(const String& passward) {
  if (!LoginForm::IsLogined()) return false;
  try {
    const String query =
        PelmoBase::MakeQuery("mode", "start") + PelmoBase::MakeQuery("pw", passward);
    const std::optional<Bytes> reply = PelmoBase::Connect(PageAddress(query), AccountBody());
    return reply && reply->Length() > 0;
  } catch (const std::exception& error) {
    Log::Info(error.what(), error);
    // SendSystemSave does not look at this result: the player still gets the data code when the
    // link to the account fails.
    return false;
  }
}

std::optional<Array<String>> PelmoAccountConnect::GetPelmoAccountMigData() {
  if (!LoginForm::IsLogined()) return std::nullopt;
  try {
    const std::optional<Bytes> reply =
        PelmoBase::Connect(PageAddress(PelmoBase::MakeQuery("mode", "read")), AccountBody());
    if (!reply || reply->Length() == 0) return std::nullopt;
    const String text = Utf8Text(*reply);
    if (text == kNothingLinked) return std::nullopt;
    Array<String> fields = StringUtil::Split(text, ",");
    // CheckAccount reads fields 0 to 2 without testing the length, so a record of any other size
    // must stop here.
    if (fields.Length() != kRecordFields) return std::nullopt;
    return fields;
  } catch (const std::exception& error) {
    Log::Info(error.what(), error);
    return std::nullopt;
  }
}

}  // namespace game
