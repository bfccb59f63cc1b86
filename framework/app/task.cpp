/*
 * Writes a tree of tasks to a stream and reads it back, recursing through the next task, the child
 * chains and the paint parameters. The format has no field names, so each Deserialize must read in
 * exactly the order its Serialize writes. A payload is saved under its registered name, which two
 * shared maps translate: type to name for writing, name to factory for reading. Types must
 * therefore be registered before a tree that carries them is saved or read.
 */
#include "framework/app/task.h"

#include <map>
#include <mutex>
#include <typeindex>

#include "framework/codec/stream_arrays.h"
#include "framework/media/text_table.h"

namespace fw {
namespace {

// Guards both maps below, which a registration changes together.
std::mutex payloadMutex;
std::map<std::type_index, String> payloadNames;
std::map<String, std::function<std::shared_ptr<ISerializable>()>> payloadTypes;

// typeid of the reference gives the payload's real class, so a class derived from a registered one
// still needs its own registration; without it the save throws.
String PayloadName(const ISerializable& payload) {
  const std::scoped_lock lock(payloadMutex);
  const auto found = payloadNames.find(typeid(payload));
  if (found == payloadNames.end()) {
    throw InvalidOperationException(String("No payload type is registered for ") +
                                    typeid(payload).name() + ".");
  }
  return found->second;
}

std::shared_ptr<ISerializable> MakePayload(const String& name) {
  const std::scoped_lock lock(payloadMutex);
  const auto found = payloadTypes.find(name);
  if (found == payloadTypes.end()) throw Exception("No payload type is named " + name + ".");
  // The factory runs with the lock held, and the mutex is not recursive: a payload's constructor
  // must not register payload types.
  return found->second();
}

// any_cast matches the exact type: an option holding a shared_ptr to a derived class gives null
// here and counts as unsaved. Convert it to the ISerializable pointer before storing it in Opt.
const std::shared_ptr<ISerializable>* SavedPayload(const std::any& option) {
  return std::any_cast<std::shared_ptr<ISerializable>>(&option);
}

}  // namespace

// ---- PaintInfo ----

void Task::PaintInfo::Reset() {
  // AutoReset is left alone; if it were cleared too, the controller would reset the parameters
  // before one run only.
  Pos = PointF(0, 0, 0);
  Seb = -1;
  Frame = -1;
  Dir = -1;
  State = -1;
  Args.reset();
}

void Task::PaintInfo::SetSeb(int seb, int frame) {
  Seb = seb;
  Frame = frame;
}

// Pos as three floats X, Y and H; Seb, Frame, Dir and State; Args; AutoReset.
void Task::PaintInfo::Serialize(OutputStream& stream) const {
  StreamUtil::WriteFloat(stream, Pos.X);
  StreamUtil::WriteFloat(stream, Pos.Y);
  StreamUtil::WriteFloat(stream, Pos.H);
  StreamUtil::WriteInt(stream, Seb);
  StreamUtil::WriteInt(stream, Frame);
  StreamUtil::WriteInt(stream, Dir);
  StreamUtil::WriteInt(stream, State);
  StreamUtil::WriteArray(stream, Args);
  StreamUtil::WriteBoolean(stream, AutoReset);
}

void Task::PaintInfo::Deserialize(InputStream& stream) {
  // Read into locals first, since the order in which call arguments are evaluated is not fixed.
  const float x = StreamUtil::ReadFloat(stream);
  const float y = StreamUtil::ReadFloat(stream);
  const float h = StreamUtil::ReadFloat(stream);
  Pos = PointF(x, y, h);
  Seb = StreamUtil::ReadInt(stream);
  Frame = StreamUtil::ReadInt(stream);
  Dir = StreamUtil::ReadInt(stream);
  State = StreamUtil::ReadInt(stream);
  Args = StreamUtil::ReadArray<int>(stream);
  AutoReset = StreamUtil::ReadBoolean(stream);
}

// ---- Task ----

Task::Task(const fw::Id& id, const std::optional<Array<int>>& param) : Id(id), I(param) {}

Task::Task(const fw::Id& id, std::optional<Array<int>> ints, std::optional<Array<int64_t>> longs,
           std::optional<Array<float>> floats, std::optional<Array<String>> strs, std::any option)
    : Id(id),
      I(std::move(ints)),
      L(std::move(longs)),
      F(std::move(floats)),
      S(std::move(strs)),
      Opt(std::move(option)) {}

String Task::ToString() const { return "[ID=" + Id.ToString() + "] "; }

void Task::RegisterPayload(const std::type_info& type, const String& fullName,
                           PayloadFactory make) {
  const std::scoped_lock lock(payloadMutex);
  // Registering a type again under another name changes the name it is saved under, while the old
  // name stays in payloadTypes and can still be read.
  payloadNames[type] = fullName;
  payloadTypes[fullName] = std::move(make);
}

// Id, Frame, Count, the four arrays, the payload, the next task, the children and the paint
// parameters, each optional part behind a flag byte.
void Task::Serialize(OutputStream& stream) const {
  StreamUtil::WriteObject(stream, &Id);
  StreamUtil::WriteInt(stream, Frame);
  StreamUtil::WriteInt(stream, Count);
  StreamUtil::WriteArray(stream, I);
  StreamUtil::WriteArray(stream, L);
  StreamUtil::WriteArray(stream, F);
  StreamUtil::WriteArray(stream, S);
  WritePayload(stream);
  StreamUtil::WriteBoolean(stream, Next != nullptr);
  if (Next) Next->Serialize(stream);
  StreamUtil::WriteInt(stream, static_cast<int>(Childs.size()));
  for (const auto& child : Childs) child->Serialize(stream);
  StreamUtil::WriteBoolean(stream, Paint != nullptr);
  if (Paint) Paint->Serialize(stream);
}

void Task::WritePayload(OutputStream& stream) const {
  const auto* payload = SavedPayload(Opt);
  const bool saved = payload && *payload;
  StreamUtil::WriteBoolean(stream, saved);
  if (!saved) return;
  // The name goes out as its TextTable number, so the table must give the same name for that
  // number when the tree is read.
  StreamUtil::WriteInt(stream, TextTable::Regist(PayloadName(**payload)));
  StreamUtil::WriteObject(stream, payload->get());
}

void Task::Deserialize(InputStream& stream) {
  Id = StreamUtil::ReadObject<fw::Id>(stream).value_or(fw::Id::Empty());
  Frame = StreamUtil::ReadInt(stream);
  Count = StreamUtil::ReadInt(stream);
  I = StreamUtil::ReadArray<int>(stream);
  L = StreamUtil::ReadArray<int64_t>(stream);
  F = StreamUtil::ReadArray<float>(stream);
  S = StreamUtil::ReadArray<String>(stream);
  ReadPayload(stream);
  Next.reset();
  if (StreamUtil::ReadBoolean(stream)) {
    Next = std::make_shared<Task>();
    Next->Deserialize(stream);
  }
  const int children = StreamUtil::ReadInt(stream);
  Childs.clear();
  for (int i = 0; i < children; ++i) {
    auto child = std::make_shared<Task>();
    child->Deserialize(stream);
    Childs.push_back(std::move(child));
  }
  Paint.reset();
  if (StreamUtil::ReadBoolean(stream)) {
    // The true given here does not last: Deserialize ends by reading the saved AutoReset.
    Paint = std::make_shared<PaintInfo>(true);
    Paint->Reset();
    Paint->Deserialize(stream);
  }
}

void Task::ReadPayload(InputStream& stream) {
  Opt.reset();
  if (!StreamUtil::ReadBoolean(stream)) return;
  const String name = TextTable::Get(StreamUtil::ReadInt(stream));
  std::shared_ptr<ISerializable> payload = MakePayload(name);
  // This second flag belongs to the object itself and comes before its data; Opt stays empty when
  // it is false.
  if (StreamUtil::ReadBoolean(stream)) {
    payload->Deserialize(stream);
    Opt = payload;
  }
}

}  // namespace fw
