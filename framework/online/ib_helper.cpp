/*
 * Launches the plug-in's bonus activity and turns its array of texts into a result object and a
 * bonus object. LaunchBonusFlow reads the response code and message, unpacks the bonus text
 * through BonusItem, and hands both to the listener before it returns. The game-state reader and
 * writer also serve the install manager's blocks, so they must stay mirror images.
 */
#include "framework/online/ib_helper.h"

#include "framework/base/boxed_values.h"
#include "framework/base/log.h"
#include "framework/codec/intent_util.h"
#include "framework/codec/stream_util.h"
#include "framework/native/pelmo_plugin.h"

namespace fw {
namespace {

constexpr const char* kUnreadable = "Failed to read install bonus data.";

// The plug-in's answer: the response code, the message and the packed bonus or null.
enum AnswerPart { kResponse, kMessage, kBonus, kAnswerParts };

}  // namespace

std::vector<GameAppliState> ReadGameAppliStates(InputStream& stream) {
  const int count = StreamUtil::ReadInt(stream);
  std::vector<GameAppliState> states;
  for (int i = 0; i < count; ++i) {
    GameAppliState state;
    state.gid_ = StreamUtil::ReadInt(stream);
    state.flag_ = StreamUtil::ReadInt(stream);
    states.push_back(state);
  }
  return states;
}

void WriteGameAppliStates(OutputStream& stream, const std::vector<GameAppliState>& states) {
  StreamUtil::WriteInt(stream, static_cast<int>(states.size()));
  for (const GameAppliState& state : states) {
    StreamUtil::WriteInt(stream, state.gid_);
    StreamUtil::WriteInt(stream, state.flag_);
  }
}

// The reads must keep the record's order, as nothing in it marks a field. The fixed part takes 24
// bytes and the list 4 plus 8 per state, so a record with two states has 44.
BonusItem::BonusItem(const Bytes& record) {
  ByteArrayInputStream stream(record);
  gid_ = StreamUtil::ReadInt(stream);
  bonusValue_ = StreamUtil::ReadInt(stream);
  receivedTimeMillis_ = StreamUtil::ReadLong(stream);
  state_ = StreamUtil::ReadInt(stream);
  installDataGid_ = StreamUtil::ReadInt(stream);
  gameAppliStateList_ = ReadGameAppliStates(stream);
}

std::shared_ptr<BonusItem> BonusItem::FromPackedText(const String& text) {
  return std::make_shared<BonusItem>(IntentUtil::UnpackReceivedData(text));
}

void BonusItem::ClampBonusValue(int maximum) { bonusValue_ = std::min(bonusValue_, maximum); }

void IbHelper::LaunchBonusFlow(const String& packedData, int requestCode, const Listener& listener,
                               const String& /*extraData*/) {
  const PelmoPlugin::Answer answer = PelmoPlugin::LaunchBonusFlow(packedData, requestCode);
  // A null or short answer lacks a part that is read below, so the listener gets two nulls instead
  // of a result.
  if (!answer || answer->Length() < kAnswerParts) {
    if (listener) listener(nullptr, nullptr);
    return;
  }
  auto result =
      std::make_shared<IbResult>(JInteger::ParseInt((*answer)[kResponse]), (*answer)[kMessage]);
  std::shared_ptr<BonusItem> bonus;
  const String& packedBonus = (*answer)[kBonus];
  if (!packedBonus.IsNull()) {
    try {
      bonus = BonusItem::FromPackedText(packedBonus);
    } catch (const std::exception& error) {
      Log::Info(kUnreadable, error);
      // Replaces even a response of 0, so an unreadable bonus does not count as success; bonus is
      // still null here.
      result = std::make_shared<IbResult>(IBHELPER_BAD_RESPONSE, kUnreadable);
    }
  }
  if (listener) listener(result, bonus);
}

void IbHelper::LogDebug(const String& text) const {
  if (debugLog_) Log::Info(text);
}

void IbHelper::LogError(const String& text) const {
  if (debugLog_) Log::Info("Install bonus error: " + text);
}

}  // namespace fw
