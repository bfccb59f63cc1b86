/*
 * Sends notifications and keeps the data received through them. The Send overloads funnel into two
 * calls, the plug-in's SendNotification for local ones and ConnectNotificationSend for push ones,
 * each with an option text put together here. Received strings live in values_, which the
 * constructor fills from the preference and later changes write back through SaveValues.
 */
#include "framework/online/notify_manager.h"

#include "framework/base/log.h"
#include "framework/base/swallow.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/pelmo_base.h"
#include "platform/files/preferences.h"

namespace fw {
namespace {

constexpr char16_t kValueSeparator = u'\n';
constexpr const char* kLevelWord = "@level";
constexpr const char* kLocalLevel = "@level 0 ";
constexpr const char* kPushLevel = "@level 1 ";

std::unique_ptr<NotifyManager> instance_;

bool IsWhiteSpace(char16_t unit) {
  return unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r' || unit == u'\f';
}

// A preference that is missing or holds another type reads as empty text.
String StoredValues() {
  const auto value = platform::preferences::Get(NotifyManager::NOTIFY_DATA_PREFS);
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? String(*text) : String("");
}

// A level set by the caller wins. Otherwise "@sound x" becomes "@level 0 @sound x" for a local
// notification and gets level 1 for a push one.
String WithLevel(const String& customField, const char* level) {
  if (NotifyManager::HasLevelToken(customField)) return customField;
  return level + customField;
}

}  // namespace

NotifyManager::NotifyManager() {
  for (const String& value : StoredValues().Split(kValueSeparator)) {
    // Dropping empty pieces makes an empty preference give no values instead of one blank value.
    if (!value.IsEmpty()) values_.push_back(value);
  }
  filterLevel_ = static_cast<FilterLevel>(PelmoPlugin::GetNotificationFilter());
}

NotifyManager* NotifyManager::GetInstance() { return instance_.get(); }

void NotifyManager::SetInstance(std::unique_ptr<NotifyManager> instance) {
  instance_ = std::move(instance);
}

// Pointers obtained from GetInstance must not be used after this.
void NotifyManager::DestroyInstance() { instance_.reset(); }

void NotifyManager::SetFilterLevel(FilterLevel level) {
  filterLevel_ = level;
  PelmoPlugin::SetNotificationFilter(static_cast<int>(level));
}

// ---- Received data ----

String NotifyManager::GetValue(int index) const {
  if (index < 0 || index >= GetValuesNum()) return nullptr;
  return values_[index];
}

void NotifyManager::RemoveValues(const Array<int>& indices) {
  // Marking first lets all the indices refer to the list as it was before the call, in whatever
  // order they come.
  std::vector<bool> marked(values_.size(), false);
  for (const int index : indices) {
    if (index >= 0 && index < GetValuesNum()) marked[index] = true;
  }
  // Runs from the back so that an erase does not shift positions still to be visited. Removing 1
  // and 3 from a, b, c, d erases d and then b.
  for (int index = GetValuesNum() - 1; index >= 0; --index) {
    if (marked[index]) values_.erase(values_.begin() + index);
  }
  SaveValues();
}

void NotifyManager::ClearValues() {
  values_.clear();
  SaveValues();
}

// The constructor splits this text at line feeds, so a value reads back unchanged only if it is
// not empty and contains no line feed.
void NotifyManager::SaveValues() {
  String text = "";
  for (const String& value : values_) {
    if (!text.IsEmpty()) text += String::ValueOf(kValueSeparator);
    text += value;
  }
  Guarded("NotifyManager::SaveValues", [&] {
    platform::preferences::Set(NOTIFY_DATA_PREFS, text.Utf8());
    platform::preferences::Save();
  });
}

void NotifyManager::UpdateValues() {
  Guarded("NotifyManager::UpdateValues", [this] {
    const Array<String> received = PelmoPlugin::GetNotificationData();
    if (received.IsEmpty()) return;
    for (const String& value : received) values_.push_back(value);
    // Saved before the plug-in drops its copy, so that stopping between the two steps repeats data
    // rather than losing it.
    SaveValues();
    PelmoPlugin::RemoveNotificationData();
    // Comes last, so the subclass finds the new values already in the list and can remove them
    // there.
    OnReceiveValue();
  });
}

// ---- Following play ----

bool NotifyManager::IsPlaying() { return PelmoBase::GetInstance().IsGamePlaying(); }

// The first flag is for shown notifications and the second for scheduled ones.
void NotifyManager::DoCancel() { PelmoPlugin::CancelNotifications(true, IsPlaying()); }

void NotifyManager::DoNotify() {
  if (!IsPlaying()) return;
  // The old schedule goes first, or repeated calls would pile up what OnNotify schedules. Shown
  // notifications are left alone.
  PelmoPlugin::CancelNotifications(false, true);
  OnNotify();
}

// ---- Sending ----

bool NotifyManager::HasLevelToken(const String& customField) {
  const String word = kLevelWord;
  for (int at = customField.IndexOf(word); at >= 0; at = customField.IndexOf(word, at + 1)) {
    const bool startsAToken = at == 0 || IsWhiteSpace(customField[at - 1]);
    const int after = at + word.Length();
    // A word at the very end does not count, since nothing follows it. "@level 2" matches, while
    // "x@level 2", "@levels 2" and a bare "@level" do not.
    const bool endsTheWord = after < customField.Length() && IsWhiteSpace(customField[after]);
    if (startsAToken && endsTheWord) return true;
  }
  return false;
}

String NotifyManager::MultilineField(int id, const String& customField) {
  // The space before the custom field lets a "@level" at its start still begin a token for
  // HasLevelToken.
  return "@id " + String::ValueOf(id) + " @multiline on " + customField;
}

void NotifyManager::SendString(int id, int64_t delay, const String& text,
                               const String& customField) {
  const String option = "@id " + String::ValueOf(id) + " " + WithLevel(customField, kLocalLevel);
  PelmoPlugin::SendNotification(delay, text, option);
}

void NotifyManager::SendString(int64_t delay, const String& text, const String& customField) {
  SendString(kDefaultId, delay, text, customField);
}

void NotifyManager::SendText(int id, int64_t delay, const String& text, const String& customField) {
  // The given id travels in the field behind the default one: id 5 with an empty field yields "@id
  // 0 @level 0 @id 5 @multiline on ".
  SendString(kDefaultId, delay, text, MultilineField(id, customField));
}

void NotifyManager::SendText(int64_t delay, const String& text, const String& customField) {
  SendText(kDefaultId, delay, text, customField);
}

void NotifyManager::SendPushString(int id, const String& friendId, const String& text,
                                   const String& customField) {
  const String body =
      "@id " + String::ValueOf(id) + "@text " + text + " " + WithLevel(customField, kPushLevel);
  // With kNoPushKey only the key is left out; the body still carries the id.
  const String key = id == kNoPushKey ? String() : String::ValueOf(id);
  PelmoBase::GetInstance().ConnectNotificationSend(friendId, body, key);
}

void NotifyManager::SendPushString(const String& friendId, const String& text,
                                   const String& customField) {
  SendPushString(kDefaultPushId, friendId, text, customField);
}

void NotifyManager::SendPushText(int id, const String& friendId, const String& text,
                                 const String& customField) {
  // The key comes from kDefaultPushId, so push texts share the key "100", and the given id appears
  // only in the body.
  SendPushString(kDefaultPushId, friendId, text, MultilineField(id, customField));
}

void NotifyManager::SendPushText(const String& friendId, const String& text,
                                 const String& customField) {
  SendPushText(kDefaultPushId, friendId, text, customField);
}

}  // namespace fw
