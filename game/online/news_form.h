// The maker's news: banner pictures with short texts and links, fetched from the common server
// and kept in the data folder, which serves when the server cannot be reached. It is a form by
// type but shows nothing itself: it loads the lists that a news screen shows. Loading blocks on
// the network and the disk, so it runs on a worker; the lists are read once it is active.
//
// The list, from the server or "news/news.bin": entries separated by "|", each the fields
// image name, intro, banner intro and link separated by "#". "news/<image name>" keeps a picture.
#pragma once

#include <atomic>
#include <optional>

#include "game/screens/runtime/my_form_base.h"

namespace game {

class NewsForm : public MyFormBase {
 public:
  static constexpr int FORMID_NEWS = 913;
  static constexpr const char* PRE_DIR = "news/";
  static constexpr const char* FILE_NAME = "news.bin";
  enum : int { IMG_NAME, INTRO, BNR_INTRO, URL };
  static constexpr char16_t DELIMITER = u'#';

  NewsForm() : MyFormBase(FORMID_NEWS) {}

  // Made and initialised on the first call, without being pushed.
  static NewsForm& GetInstance();

  String ToString() const override { return "NewsForm"; }
  bool Init() override;
  bool Finish() override;

  void GetNewsData();
  // The list and pictures that the data folder keeps, for a screen whose load from the server
  // failed; the server is not asked.
  void GetKeptNewsData();
  // Nothing before a load.
  const std::optional<Array<ImagePtr>>& GetBnrImgList() const { return bnrImgList_; }
  const std::optional<Array<String>>& GetIntroList() const { return introList_; }
  const std::optional<Array<String>>& GetBnrIntroList() const { return bnrIntroList_; }
  const std::optional<Array<String>>& GetUrlList() const { return urlList_; }
  bool isNewsActive() const { return active_.load(std::memory_order_acquire); }

  bool GetNewsDataFrmSrv();
  bool GetNewsDataFrmDevice();
  std::optional<Array<String>> GetNewsDataListFrmSrv();
  // Nothing for a name that could leave the news folder or the request's parameter.
  std::optional<Bytes> GetImgDataFrmSrv(const String& imgName);
  static Array<String> GetDataFromList(const Array<String>& dataList, int type);
  void SetNewsDataToDevice();
  static void PutPreferences(const String& key, const std::optional<Bytes>& data);
  static std::optional<Bytes> GetPreferences(const String& key);
  static bool ExistPreferences(const String& key);
  static String GetLangCodeByNews();
  // Empty, or holding "/", a backslash, ":" or "..".
  static bool IsHostileImageName(const String& imgName);

  // The common server's base address, ending with "/".
  static String domein_();
  static String imgPath_();

 private:
  void FillLists(const Array<String>& entries);
  void ShowLoadedLists(bool fromServer);
  bool LoadImages();
  std::optional<Bytes> ImageBytes(const String& imgName);

  static inline std::shared_ptr<NewsForm> news_;

  std::optional<Bytes> byteDataList_;
  std::optional<Array<String>> imgNameList_;
  std::optional<Array<std::optional<Bytes>>> byteImgList_;
  std::optional<Array<ImagePtr>> bnrImgList_;
  std::optional<Array<String>> introList_;
  std::optional<Array<String>> bnrIntroList_;
  std::optional<Array<String>> urlList_;
  std::atomic<bool> active_ = false;
};

}  // namespace game
