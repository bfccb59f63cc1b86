// The notification service: it hands local notifications to the plug-in's scheduler and push ones
// to the online client, cancels and re-plans the scheduled ones as play starts and stops and the
// application is paused and resumed, and keeps the data of received notifications in a
// preference. What is scheduled and what received data means is a game subclass's business.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/types.h"

namespace fw {

class NotifyManager {
 public:
  // The preference of the received data: the strings joined by line feeds. It has no module
  // prefix.
  static constexpr const char* NOTIFY_DATA_PREFS = "_notification_data";

  enum class FilterLevel { None = 0, Important = 1, Middle = 2, All = 3 };

  static constexpr int kDefaultId = 0;
  static constexpr int kDefaultPushId = 100;
  static constexpr int kNoPushKey = -1;

  NotifyManager();
  virtual ~NotifyManager() = default;
  NotifyManager(const NotifyManager&) = delete;
  NotifyManager& operator=(const NotifyManager&) = delete;

  // Null until a game subclass has made one.
  static NotifyManager* GetInstance();
  static void SetInstance(std::unique_ptr<NotifyManager> instance);
  static void DestroyInstance();

  bool IsPushEnable() const { return pushEnable_; }
  void SetPushEnable(bool enable) { pushEnable_ = enable; }
  FilterLevel GetFilterLevel() const { return filterLevel_; }
  void SetFilterLevel(FilterLevel level);

  // ---- Received data, UI thread only ----

  int GetValuesNum() const { return static_cast<int>(values_.size()); }
  // Null outside the list.
  String GetValue(int index) const;
  // Indices outside the list are ignored, and a repeated one counts once.
  void RemoveValues(const Array<int>& indices);
  void ClearValues();
  void SaveValues();
  // Takes what the plug-in has received; once a frame.
  void UpdateValues();

  // ---- Following play and the application ----

  // Withdraws the shown notifications, and the scheduled ones too while a game is played.
  void DoCancel();
  // While a game is played, replaces the scheduled notifications with those of OnNotify.
  void DoNotify();

  // ---- Sending. `delay` is in milliseconds from now. ----

  void SendString(int id, int64_t delay, const String& text, const String& customField);
  void SendString(int64_t delay, const String& text, const String& customField);
  void SendText(int id, int64_t delay, const String& text, const String& customField);
  void SendText(int64_t delay, const String& text, const String& customField);
  void SendPushString(int id, const String& friendId, const String& text,
                      const String& customField);
  void SendPushString(const String& friendId, const String& text, const String& customField);
  void SendPushText(int id, const String& friendId, const String& text, const String& customField);
  void SendPushText(const String& friendId, const String& text, const String& customField);

  // Whether the custom field starts a token with the word "@level", at its start or after white
  // space.
  static bool HasLevelToken(const String& customField);

 protected:
  // Schedules what should fire while the player is away.
  virtual void OnNotify() {}
  // Reacts to newly received data.
  virtual void OnReceiveValue() {}

 private:
  static String MultilineField(int id, const String& customField);
  static bool IsPlaying();

  std::vector<String> values_;
  bool pushEnable_ = false;
  FilterLevel filterLevel_ = FilterLevel::All;
};

}  // namespace fw
