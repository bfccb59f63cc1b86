#include "game/screens/boot/boot_resources.h"

#include <map>

#include "framework/app/application.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/codec/jar_inflater.h"
#include "framework/graphics/graphics.h"
#include "framework/io/record_store.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_player.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
#include "game/core/data/data.h"
#include "game/core/data/event_msg_data.h"
#include "game/core/data/talk_data.h"
#include "game/core/res.h"
#include "game/screens/runtime/screen_settings.h"
#include "game/store/player_data.h"
#include "res/com.h"

namespace game::BootResources {
namespace {

using SetPtr = std::shared_ptr<ResourceManager>;

constexpr int kImageIdleChecks = 10;  // after which an unused image may be released

SetPtr& SlotOf(int group) {
  static const std::map<int, SetPtr AppData::*> slots = {
      {RSRES::CHARA, &AppData::resChara_},
      {RSRES::COM, &AppData::resCom_},
      {RSRES::GAME, &AppData::resGame_},
      {RSRES::EVENT, &AppData::resEvent_},
      {RSRES::SELECT, &AppData::resSelect_},
      {RSRES::XLS, &AppData::resXls_},
      {RSRES::EFFECT, &AppData::resEffect_},
      {RSRES::GAUGE, &AppData::resGauge_},
      {RSRES::TENANT, &AppData::resTenant_},
      {RSRES::THUMBNAIL, &AppData::resThumbnail_},
      {RSRES::FORMEDITOR, &AppData::resFormEditor_},
      {RSRES::CLERK, &AppData::resClerk_}};
  return App().*slots.at(group);
}

// The people of the store: hundreds of them are drawn a frame, each from a sheet of its own, so
// their sheets share texture pages and a layer of them goes out in few draws.
bool SharesPages(int group) { return group == RSRES::CHARA || group == RSRES::CLERK; }

SetPtr MakeSet() {
  auto set = std::make_shared<ResourceManager>();
  set->SetRecordNameBits(0);
  return set;
}

void CollectTexts() {
  const auto talks = Data::talkData();
  AppData::talks_ = Array<String>(talks.Length());
  for (int id = 0; id < talks.Length(); ++id)
    AppData::talks_[id] = StringUtil::Join("\t", talks[id].text);

  const auto messages = Data::eventMsgData();
  AppData::eventMsgs_ = Array<String>(messages.Length());
  for (int id = 0; id < messages.Length(); ++id) AppData::eventMsgs_[id] = messages[id].text_;
}

// The small pictures that texts name in a "<pic=" tag: a prefix, and a suffix for each frame.
struct PictographRow {
  const char* prefix;
  RESCOM_SEB::Id seb;
  Array<String> suffixes;
  int wait = 0;
  int x = 0;
  int y = 0;
  int margin = 0;
};

Array<String> Numbers(int count) {
  Array<String> numbers(count);
  for (int i = 0; i < count; ++i) numbers[i] = String::ValueOf(i);
  return numbers;
}

void RegisterPictographs() {
  const Array<String> icons = {"money",   "heart",   "dPoint", "people",  "tenant",
                               "weather", "economy", "star",   "regular", "rival"};
  const PictographRow rows[] = {
      {"num0_", RESCOM_SEB::NUM_0, Numbers(10), 1, 2, 1, -2},
      {"pic_icon_", RESCOM_SEB::ICON_PITOGRAPH, icons, 0, 1, 0, 0},
      {"pic_tenant_type_", RESCOM_SEB::TENANT_TYPE_ICON, Numbers(6), 0, 0, -1, 0},
      {"pic_season_", RESCOM_SEB::ICON_SEASON, Numbers(4), 0, 0, 0, 0},
      {"pic_weather_", RESCOM_SEB::ICON_WEATHER, Numbers(4), 0, 1, 1, 0},
  };
  for (const PictographRow& row : rows) {
    for (int frame = 0; frame < row.suffixes.Length(); ++frame) {
      TextLayout::AddPictograph(row.prefix + row.suffixes[frame], Res::GetSeb(row.seb), frame,
                                row.wait, row.x, row.y, row.margin);
    }
  }
}

}  // namespace

SetPtr LoadSet(int group) {
  const SetPtr set = MakeSet();
  set->SetPicturesSharePages(SharesPages(group));
  try {
    set->Load(AppData::RS_RESOURCE, group);
  } catch (const std::exception& error) {
    const String name = String(AppData::RESOURCE_FILE_NAMES.at(group)).ToUpper();
    Log::Error("リソースの読込に失敗しました。[リソース ID = " + name + "] ", error);
    throw;
  }
  return set;
}

void Release(SetPtr& set) {
  if (!set) return;
  App().imageAnimationInfos_.erase(set.get());
  std::exchange(set, nullptr)->Dispose();
}

// During the boot the slots change only on the UI thread at the loader's request, so the loader may
// look at them itself: on the first boot there is nothing to let go of. The new set is handed over
// without waiting: the UI thread takes its tasks in order, so it has the set before it runs
// anything that the loader asks for later.
void ReplaceGroup(int group) {
  IApplication& app = IApplication::GetCurrentApp();
  if (SlotOf(group)) app.RunOnUiThread([group] { Release(SlotOf(group)); });
  const SetPtr set = LoadSet(group);
  const Array<ImageAnimation> animations = ResourceManagerExtension::LoadImageAnimationInfos(*set);
  const auto handOver = [group, set, animations] {
    SlotOf(group) = set;
    App().imageAnimationInfos_[set.get()] = animations;
  };
  app.RunOnUiThread(handOver, /*wait=*/false);
}

void SetUpSounds() {
  AppData& app = App();
  Release(app.resSound_);
  app.resSound_ = MakeSet();
  app.resSound_->Load(String(AppData::RESOURCE_FILE_NAMES[RSRES::SOUND]));

  const Array<SoundPtr>& sounds = app.resSound_->sound;
  for (int id = 0; id < sounds.Length(); ++id) {
    if (!sounds[id]) continue;
    const bool isMusic = std::ranges::count(AppData::BGM, id) > 0;
    sounds[id]->SetSoundType(isMusic ? SoundPlayer::TYPE_BGM : SoundPlayer::TYPE_SE);
    if (isMusic) sounds[id]->SetLoop(SoundPlayer::LOOP_INFINITY);
  }
  ScreenSettings::ApplySoundLevels();
  app.PlayBgm(AppData::RESSOUND_BGM_TITLE_MAE);
  Deref(sounds[AppData::RESSOUND_BGM_TITLE_MAE]).SetLoop(SoundPlayer::LOOP_NONE);
}

int LoadTables() {
  JarInflater archive(RecordStore::ReadRecord(AppData::RS_RESOURCE, RSRES::XLS));
  int count = 0;
  try {
    Data::Load(archive, count);
  } catch (const std::exception&) {
    Log::Println("xls load err : -1 line = -1");
    throw;
  }
  return count;
}

void FinishLoading() {
  PlayerData::GetInstance().SetTenantKindRate();
  CollectTexts();
  Graphics::SetAutoTextLayout(true);
  RegisterPictographs();
  Graphics::SetImageExpand(0);
  Image::SetSourceImageValidateFrames(kImageIdleChecks);
}

}  // namespace game::BootResources
