// The installation's sign-up: a numeric user id from the user-id service, kept in the system
// save, and the "first_boot" and "boot" counts reported to the boot counter. These requests carry
// a plain query and a small proof of the application instead of the online client's protocol:
//   key  = the URL-encoded Base64 of a random 4-byte mask (low byte first)
//   body = the Base64 of the shared eleven letters, each byte XORed with mask byte (i mod 4)

#include "framework/app/application.h"
#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/jcalendar.h"
#include "framework/base/jlocale.h"
#include "framework/base/log.h"
#include "framework/base/url_coder.h"
#include "framework/codec/base64.h"
#include "framework/codec/encrypter.h"
#include "framework/codec/streams.h"
#include "framework/online/http.h"
#include "framework/online/server_settings.h"
#include "game/core/app_data.h"
#include "game/screens/boot/boot_form.h"

namespace game {
namespace {

constexpr int kVersionSent = 115;
constexpr int kMaskBytes = 4;

// Whether the text is a 64-bit decimal number.
bool IsNumber(const String& text) {
  try {
    JLong::ParseLong(text);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace

void BootForm::StateRegist() {
  try {
    LogOut("sign-up: user id");
    if (!AlreadyGetNetUserId()) RequestUserId();
    LogOut("sign-up: first boot");
    if (app_->RunOnUiThread([this] { return apdat_->GetSysInt(SYSSAVEI::FIRST_BOOT); }) == 0) {
      ReportFirstBoot();
    }
    LogOut("sign-up: boot");
    ReportBoot();
    state_ = STATE::LOAD;
  } catch (const std::exception& error) {
    LogOut("sign-up: " + ExceptionText(error));
  }
}

void BootForm::RequestUserId() {
  try {
    const String id = CgiGetNetUserId();
    if (!id.IsNull()) SetNetUserId(id);
  } catch (const std::exception& error) {
    LogOut("user id: " + ExceptionText(error));
  }
}

void BootForm::ReportBoot() {
  try {
    CgiAccessCounter("boot");
  } catch (const std::exception& error) {
    LogOut("boot: " + ExceptionText(error));
  }
}

// Counted once it has succeeded: a failed report is tried again at the next boot.
void BootForm::ReportFirstBoot() {
  app_->RunOnUiThread([this] {
    apdat_->SetSysString(SYSSAVES::BOOT_TIMEZONE, JTimeZone::GetDefault().GetID());
    apdat_->SetSysInt(SYSSAVEI::FIRST_BOOT, 1);
    apdat_->SaveSystem();
  });
  try {
    CgiAccessCounter("first_boot");
  } catch (const std::exception& error) {
    app_->RunOnUiThread([this] {
      apdat_->SetSysInt(SYSSAVEI::FIRST_BOOT, 0);
      apdat_->SaveSystem();
    });
    LogOut("first_boot: " + ExceptionText(error));
  }
}

String BootForm::CgiGetNetUserId() {
  if (AlreadyGetNetUserId()) return StoredUserId();
  const std::array<String, 2> key = MakePHPSecureKeyData(ServerSettings::PhpSecureKeyCode());
  const String url = ServerSettings::UserIdService() + "&ver=" + String::ValueOf(kVersionSent) +
                     MakeQuery("&c=", JLocale::GetDefault().GetCountry()) +
                     MakeQuery("&pkg=", app_->GetPackageName()) + MakeQuery("&key=", key[0]);
  const Bytes reply = Http::Connect(url, Utf8Bytes(key[1]), true);
  if (reply.IsEmpty()) return nullptr;
  const String id = Utf8Text(reply);
  if (!IsNumber(id)) throw FormatException("a user id that is no number: " + id);
  return id;
}

String BootForm::GetNetUserId() {
  try {
    return CgiGetNetUserId();
  } catch (const std::exception& error) {
    LogOut("user id: " + ExceptionText(error));
    return nullptr;
  }
}

void BootForm::SetNetUserId(const String& id) {
  app_->RunOnUiThread([this, id] {
    apdat_->SetSysString(SYSSAVES::USER_ID, id);
    apdat_->SaveSystem();
  });
}

String BootForm::StoredUserId() const {
  return app_->RunOnUiThread([this] { return apdat_->GetSysString(SYSSAVES::USER_ID); });
}

// A stored id that is no number is forgotten.
bool BootForm::AlreadyGetNetUserId() {
  const String id = StoredUserId();
  if (id.IsEmpty()) return false;
  if (IsNumber(id)) return true;
  app_->RunOnUiThread([this] {
    apdat_->SetSysString(SYSSAVES::USER_ID, "");
    Guarded("BootForm::AlreadyGetNetUserId", [this] { apdat_->SaveSystem(); });
  });
  return false;
}

Bytes BootForm::CgiAccessCounter(const String& type) {
  const String userId = GetNetUserId();
  const std::array<String, 2> key = MakePHPSecureKeyData(ServerSettings::PhpSecureKeyCode());
  const String timezone =
      app_->RunOnUiThread([this] { return apdat_->GetSysString(SYSSAVES::BOOT_TIMEZONE); });
  const String url = ServerSettings::BootCounter() + "&ver=" + String::ValueOf(kVersionSent) +
                     MakeQuery("&type=", type) + MakeQuery("&userid=", userId) +
                     MakeQuery("&key=", key[0]) + MakeQuery("&pkg=", app_->GetPackageName()) +
                     MakeQuery("&timezone=", timezone);
  return Http::Connect(url, Utf8Bytes(key[1]), false);
}

String BootForm::MakeQuery(const String& query, const String& param) {
  return param.IsNull() ? String("") : query + param;
}

std::array<String, 2> BootForm::MakePHPSecureKeyData(const String& keyCode) {
  return MakePHPSecureKeyData(keyCode, static_cast<uint32_t>(maskRandom_.NextInt()));
}

std::array<String, 2> BootForm::MakePHPSecureKeyData(const String& keyCode, uint32_t maskBits) {
  Bytes mask(kMaskBytes);
  for (int i = 0; i < kMaskBytes; ++i) mask[i] = static_cast<uint8_t>(maskBits >> (8 * i));
  Bytes scrambled = Utf8Bytes(keyCode);
  Encrypter::Encode(scrambled, mask);
  return {URLEncoder::Encode(Base64::Encode(mask)), Base64::Encode(scrambled)};
}

void BootForm::LogOut(const String& str) {
  if (Config::PRINT) Log::Info("[BootForm] " + str);
}

}  // namespace game
