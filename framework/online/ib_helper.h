// The bridge to the plug-in's install-bonus activity: it hands the activity the game's packed
// description, waits for it to finish, and unpacks the bonus that it granted, if any.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/types.h"
#include "framework/codec/streams.h"

namespace fw {

// The per-game flags that the plug-in keeps; the game stores them and sends them back.
struct GameAppliState {
  static constexpr int FLAG_INSTALL_PCP_RECEIVED = 1;
  int gid_ = 0;
  int flag_ = 0;
  bool operator==(const GameAppliState&) const = default;
};

// Read from a 32-bit count and, per state, its game id and flags, all 32-bit big-endian.
std::vector<GameAppliState> ReadGameAppliStates(InputStream& stream);
void WriteGameAppliStates(OutputStream& stream, const std::vector<GameAppliState>& states);

// The bonus that one flow granted. Its record, after the inter-app unpacking: gid (4), value (4),
// receipt time in milliseconds (8), state (4), the install record's game id (4), and the game
// states.
class BonusItem {
 public:
  // The record's own bytes.
  explicit BonusItem(const Bytes& record);
  // A text packed for another app; throws when it does not unpack.
  static std::shared_ptr<BonusItem> FromPackedText(const String& text);

  void ClampBonusValue(int maximum);

  int GetGid() const { return gid_; }
  int GetBonusValue() const { return bonusValue_; }
  int64_t GetReceivedTimeMillis() const { return receivedTimeMillis_; }
  int GetState() const { return state_; }
  int GetInstallDataGid() const { return installDataGid_; }
  const std::vector<GameAppliState>& GetGameAppliStateList() const { return gameAppliStateList_; }

 private:
  int gid_ = 0;
  int bonusValue_ = 0;
  int64_t receivedTimeMillis_ = 0;
  int state_ = 0;
  int installDataGid_ = 0;
  std::vector<GameAppliState> gameAppliStateList_;
};

class IbResult {
 public:
  IbResult(int response, String message) : response_(response), message_(std::move(message)) {}
  int GetResponse() const { return response_; }
  const String& GetMessage() const { return message_; }
  bool IsSuccess() const { return response_ == 0; }

 private:
  int response_ = 0;
  String message_;
};

class IbHelper {
 public:
  // From the plug-in's activity.
  static constexpr int RESPONSE_RESULT_OK = 0;
  static constexpr int RESPONSE_RESULT_USER_CANCELED = 1;
  static constexpr int RESPONSE_RESULT_ERROR = 2;
  static constexpr int RESPONSE_RESULT_BONUS_ALREADY_RECEIVED = 3;
  // From this side: a bonus that did not unpack, and no activity to run the flow.
  static constexpr int IBHELPER_BAD_RESPONSE = -1;
  static constexpr int IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION = -2;
  static constexpr int IBHELPER_USER_CANCELLED = -3;
  static constexpr int IBHELPER_UNKNOWN_INSTALL_BONUS_RESPONSE = -4;
  static constexpr int IBHELPER_UNKNOWN_ERROR = -5;

  using Listener =
      std::function<void(const std::shared_ptr<IbResult>&, const std::shared_ptr<BonusItem>&)>;

  // Blocks while the activity runs. The listener, when given, receives the result and the bonus,
  // which is null when none came or it did not unpack.
  void LaunchBonusFlow(const String& packedData, int requestCode, const Listener& listener,
                       const String& extraData = nullptr);

  void EnableDebugLogging(bool enable) { debugLog_ = enable; }
  void LogDebug(const String& text) const;
  void LogError(const String& text) const;

 private:
  bool debugLog_ = false;
};

}  // namespace fw
