/*
 * Loads the news list and its banners and holds them for the news screen. The list comes from the
 * server or, failing that, from the data folder, and is split into parallel lists in which one
 * index means one entry. The pictures are then gathered, and only a complete set makes the news
 * active and lets a server's list be saved. The lists are plain members without a lock, so other
 * threads must leave them alone while a load runs.
 */
#include "game/online/news_form.h"

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/base/url_coder.h"
#include "framework/io/storage.h"
#include "framework/language/language.h"
#include "framework/media/image.h"
#include "framework/online/http.h"
#include "framework/online/pelmo_base.h"
#include "framework/online/server_settings.h"

namespace game {
namespace {

// Shared by the write and the read of the kept files. Files already on a device were written under
// the value it had then.
constexpr bool kSecurity = true;
constexpr const char* kNewsPage = "com/cgi/getNews.php?lang=";
constexpr const char* kImageFolder = "com/gm900/news/res/";
constexpr const char* kImagePage = "getImgData.php?img=";
constexpr const char* kEntrySeparator = "|";

constexpr const char* kServerFailed =
    "サーバ取得に失敗したため、端末からお知らせ情報を復帰します。";
constexpr const char* kImageFailed = "バナー画像の取得に失敗しました。";
constexpr const char* kNoNews = "表示できるお知らせ情報がありません。";

Array<String> Entries(const Bytes& list) {
  return StringUtil::Split(Utf8Text(list), kEntrySeparator);
}

}  // namespace

NewsForm& NewsForm::GetInstance() {
  if (!news_) {
    news_ = std::make_shared<NewsForm>();
    news_->Init();
  }
  return *news_;
}

bool NewsForm::Init() {
  MyFormBase::Init();
  return true;
}

bool NewsForm::Finish() {
  MyFormBase::Finish();
  return true;
}

String NewsForm::domein_() { return ServerSettings::CommonServer(Config::DEBUG); }

String NewsForm::imgPath_() { return domein_() + kImageFolder; }

// Takes the hyphens out of the code: "zh-TW" is sent as "zhTW".
String NewsForm::GetLangCodeByNews() { return Language::GetLanguageCode().Replace("-", ""); }

// The parts are searched for anywhere in the name, so "a..b.png" is refused as well, while
// "a.b.png" passes.
bool NewsForm::IsHostileImageName(const String& imgName) {
  if (imgName.IsEmpty()) return true;
  for (const char* part : {"/", "\\", ":", ".."}) {
    if (imgName.IndexOf(part) >= 0) return true;
  }
  return false;
}

// A fresh list each time, and every picture either from the data folder or, when it is not kept
// there, from the server. The cache is written only after a whole load from the server.
void NewsForm::GetNewsData() {
  const bool fromServer = GetNewsDataFrmSrv();
  // The kept list is read only when the server gave none, since reading it would replace the lists
  // just filled.
  if (!fromServer && !GetNewsDataFrmDevice()) {
    Log::Println(kNoNews);
    return;
  }
  ShowLoadedLists(fromServer);
}

void NewsForm::GetKeptNewsData() {
  if (!GetNewsDataFrmDevice()) {
    Log::Println(kNoNews);
    return;
  }
  ShowLoadedLists(/*fromServer=*/false);
}

void NewsForm::ShowLoadedLists(bool fromServer) {
  // One missing picture ends the load here: nothing is saved, and active_ keeps the value it had.
  if (!LoadImages()) return;
  if (fromServer) SetNewsDataToDevice();
  // Set after the lists are complete; the release pairs with the acquire in isNewsActive, so a
  // reader that sees true also sees them.
  active_.store(true, std::memory_order_release);
}

bool NewsForm::LoadImages() {
  const Array<String>& names = *imgNameList_;
  // The raw bytes are held beside the decoded pictures because SetNewsDataToDevice writes them to
  // the data folder as they came.
  byteImgList_ = Array<std::optional<Bytes>>(names.Length());
  bnrImgList_ = Array<ImagePtr>(names.Length());
  for (int i = 0; i < names.Length(); ++i) {
    std::optional<Bytes> bytes = ImageBytes(names[i]);
    if (!bytes || bytes->IsEmpty()) return false;
    (*bnrImgList_)[i] = Image::Load(*bytes, Image::Format::Default, Image::Filter::Default);
    (*byteImgList_)[i] = std::move(bytes);
  }
  return true;
}

// A hostile name counts as a missing picture: nothing is asked for, read or written for it.
std::optional<Bytes> NewsForm::ImageBytes(const String& imgName) {
  if (IsHostileImageName(imgName)) return std::nullopt;
  // A kept picture is matched by its name alone, so a changed picture is fetched only when it
  // comes under a new name.
  if (ExistPreferences(imgName)) return GetPreferences(imgName);
  return GetImgDataFrmSrv(imgName);
}

bool NewsForm::GetNewsDataFrmSrv() {
  const std::optional<Array<String>> entries = GetNewsDataListFrmSrv();
  if (!entries) return false;
  FillLists(*entries);
  return true;
}

bool NewsForm::GetNewsDataFrmDevice() {
  const std::optional<Bytes> list = GetPreferences(FILE_NAME);
  // An empty file counts as no list, which matches PutPreferences: it writes empty bytes when it
  // is given no data.
  if (!list || list->IsEmpty()) return false;
  FillLists(Entries(*list));
  return true;
}

// All four lists are split before any is replaced, so that a list that cannot be read leaves
// those of the last load as they were.
void NewsForm::FillLists(const Array<String>& entries) {
  Array<String> imageNames = GetDataFromList(entries, IMG_NAME);
  Array<String> intros = GetDataFromList(entries, INTRO);
  Array<String> bannerIntros = GetDataFromList(entries, BNR_INTRO);
  Array<String> links = GetDataFromList(entries, URL);
  imgNameList_ = std::move(imageNames);
  introList_ = std::move(intros);
  bnrIntroList_ = std::move(bannerIntros);
  urlList_ = std::move(links);
}

std::optional<Array<String>> NewsForm::GetNewsDataListFrmSrv() {
  try {
    const std::optional<Bytes> reply =
        PelmoBase::Connect(domein_() + kNewsPage + GetLangCodeByNews());
    // The whole reply is kept unsplit, so that the saved file reads back through the same Entries
    // call as a reply from the server.
    byteDataList_ = reply;
    if (!reply || reply->IsEmpty()) return std::nullopt;
    return Entries(*reply);
  } catch (const std::exception& error) {
    Log::Info(kServerFailed, error);
    return std::nullopt;
  }
}

std::optional<Bytes> NewsForm::GetImgDataFrmSrv(const String& imgName) {
  if (IsHostileImageName(imgName)) return std::nullopt;
  try {
    // Encoding keeps a character such as "&" in the name from ending the img parameter.
    const String address = imgPath_() + kImagePage + URLEncoder::Encode(imgName);
    Bytes reply = Http::Connect(address, std::nullopt, /*check=*/false);
    // An empty reply is a missing picture, which makes LoadImages give up the whole load.
    if (reply.IsEmpty()) return std::nullopt;
    return reply;
  } catch (const std::exception& error) {
    Log::Info(kImageFailed, error);
    return std::nullopt;
  }
}

// An entry with fewer than four fields throws here: a broken list caches nothing.
Array<String> NewsForm::GetDataFromList(const Array<String>& dataList, int type) {
  Array<String> fields(dataList.Length());
  for (int i = 0; i < dataList.Length(); ++i) {
    // The type is the field's position, so the enum must keep the order of the fields: for
    // "a.png#Text#Head#link", BNR_INTRO is 2 and gives "Head".
    fields[i] = StringUtil::Split(dataList[i], String(DELIMITER, 1))[type];
  }
  return fields;
}

void NewsForm::SetNewsDataToDevice() {
  // Pictures go first and the list last, so that if a write throws midway, the new list is not yet
  // there to name pictures that were never stored.
  for (int i = 0; i < imgNameList_->Length(); ++i) {
    PutPreferences((*imgNameList_)[i], (*byteImgList_)[i]);
  }
  PutPreferences(FILE_NAME, byteDataList_);
}

void NewsForm::PutPreferences(const String& key, const std::optional<Bytes>& data) {
  // The list's own file name goes through this test as well, so FILE_NAME must stay free of the
  // refused parts. A refused key is skipped without a word to the caller.
  if (IsHostileImageName(key)) return;
  Storage::Write(Storage::MEDIA_DATAFOLDER, kSecurity, PRE_DIR + key, data.value_or(Bytes()));
}

std::optional<Bytes> NewsForm::GetPreferences(const String& key) {
  if (IsHostileImageName(key)) return std::nullopt;
  return Storage::Read(Storage::MEDIA_DATAFOLDER, kSecurity, PRE_DIR + key);
}

bool NewsForm::ExistPreferences(const String& key) {
  if (IsHostileImageName(key)) return false;
  return Storage::Exists(Storage::MEDIA_DATAFOLDER, PRE_DIR + key);
}

}  // namespace game
