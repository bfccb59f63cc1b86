// Whether this installation has handed its save to another device: the data code that the server
// gave, whether the other device has taken the data, and whether the cancel key asks first. It
// also offers the hooks through which a host screen shows a pending migration: a panel with the
// code, a cancel soft key, a state poll every ten seconds and the migration button. The
// requests themselves run on the migration screen.
//
// The block: a property tree whose ints are {version, state, force} and whose one text is the
// code. State -1 is no migration, 0 a code waits on the server, 1 the other device took the data.
#pragma once

#include <memory>

#include "framework/codec/property.h"
#include "game/core/prelude.h"

namespace fw {
class FormBase;
class Graphics;
class IApplication;
struct TouchEvent;
}  // namespace fw

namespace game {

class AppData;
class FormManager;
class SubForm;

class Migration {
 public:
  enum : int { MIGSAVEI_MIGRATION_VER, MIGSAVEI_MIGRATION_STATE, MIGSAVEI_FORCE_MIGRATION };
  enum : int { MIGSAVES_MIGRATION_CODE };
  static constexpr int MIGSAVEI_END = 3;
  static constexpr int MIGSAVES_END = 1;
  static constexpr int MIGRATION_VER_DEFAULT = 100;
  static constexpr int MIGRATION_VER_WRITTEN = 115;
  static constexpr int STATE_NONE = -1;
  static constexpr int STATE_WAITING = 0;
  static constexpr int STATE_TAKEN = 1;
  static constexpr int DLGID_MIG_CANCEL = 900;
  // The touch region of the migration button.
  static constexpr int BUTTON_VALUE = 20180622;
  static constexpr int64_t POLL_INTERVAL_MILLIS = 10'000;

  Migration();
  virtual ~Migration() = default;
  Migration(const Migration&) = delete;
  Migration& operator=(const Migration&) = delete;

  // The singleton; a plain one when the game has made none.
  static Migration& GetInstance();

  virtual void Init();
  // Stamps the version and marks the client's block as carrying it.
  virtual Bytes Write();
  virtual void Load(const Bytes& data);

  static bool IsMigrationStarted();
  static bool migrationReboot_();

  // A host screen's hooks. Update answers false while a migration is pending, except in the
  // update in which the cancel key was pressed; Draw answers true when it drew nothing.
  bool Update(FormBase& form);
  bool Draw(Graphics& g);
  static void DrawButton(Graphics& g, int x, int y, int scale);
  // False when the event was the button's.
  static bool OnTouchEvent(const TouchEvent& e);

  int State() const { return migSave_.ints[MIGSAVEI_MIGRATION_STATE]; }
  void SetState(int state) { migSave_.ints[MIGSAVEI_MIGRATION_STATE] = state; }
  bool IsForced() const { return migSave_.ints[MIGSAVEI_FORCE_MIGRATION] == 1; }
  void SetForced(bool forced) { migSave_.ints[MIGSAVEI_FORCE_MIGRATION] = forced ? 1 : 0; }
  String Code() const { return migSave_.strs[MIGSAVES_MIGRATION_CODE]; }
  void SetCode(const String& code) { migSave_.strs[MIGSAVES_MIGRATION_CODE] = code; }
  bool IsPending() const;

 protected:
  static inline std::unique_ptr<Migration> instance_;

 private:
  static Property DefaultBlock();
  void AnswerCancelQuestion();
  void PushMigrationThread(int thMode);

  static inline IApplication* app_ = nullptr;
  static inline FormManager* fm_ = nullptr;
  static inline AppData* apdat_ = nullptr;

  std::shared_ptr<SubForm> dialog_;
  int64_t migrationCheckTime_ = 0;
  static constexpr int CANCEL_SOFT_KEY = 3;  // the back caption
  Property migSave_ = DefaultBlock();
};

// The game's migration state.
class MyMigration final : public Migration {
 public:
  static MyMigration& GetInstance();
  void Init() override;
};

}  // namespace game
