// The C extension quorvel._quorvel_s: what rclpy needs behind a message
// class (per type, a C record's create/destroy and its conversions from and
// to the Python message, with the C signatures rclpy calls through
// capsules), the type support handles of the messages, services and
// actions, and serialization from Python through the FastRTPS C type
// support.
//
// The conversions walk a member table per type, made from the type
// descriptions (qv/descriptions.h), with one converter per member kind.
// Texts cross as UTF-8 with 'surrogateescape': octets that are not UTF-8
// come to Python as lone surrogates and go back to C unchanged, so nothing
// is lost or refused on the way through.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <vector>

#include "action_msgs/msg/goal_info.h"
#include "action_msgs/msg/goal_status.h"
#include "action_msgs/msg/goal_status_array.h"
#include "action_msgs/srv/cancel_goal.h"
#include "builtin_interfaces/msg/detail/time__functions.h"
#include "builtin_interfaces/msg/detail/time__struct.h"
#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "fastcdr/exceptions/Exception.h"
#include "qv/descriptions.h"
#include "qv/members.hpp"
#include "quorvel/action/darov_task.h"
#include "rcutils/error_handling.h"
#include "rosidl_runtime_c/action_type_support_struct.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/primitives_sequence_functions.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "unique_identifier_msgs/msg/detail/uuid__functions.h"
#include "unique_identifier_msgs/msg/detail/uuid__struct.h"

// Every described message type, the package's own and those it nests.
#define QV_PY_ALL_MESSAGES(TYPE) \
  QV_STANDIN_MESSAGES(TYPE) QV_ACTION_MSGS_MESSAGES(TYPE) QV_QUORVEL_MESSAGES(TYPE)
#define QV_PY_ALL_SERVICES(SERVICE) QV_ACTION_MSGS_SERVICES(SERVICE) QV_QUORVEL_SERVICES(SERVICE)
// The package's actions (their parts are the described types <Action>_*).
#define QV_PY_ACTIONS(ACTION) ACTION(quorvel, action, DarovTask)

#define QV_PY_INFO(P, S, T) type_info__ ## P ## __ ## S ## __ ## T

// The C type support handles. Declared weak: a nested package's stand-in
// may lack its C dispatch library, in which case its FastRTPS C handle is
// used, and a type without either gets no handle (None in Python).
#define QV_PY_WEAK_HANDLES(P, S, T) \
  extern "C" const rosidl_message_type_support_t * \
  QV_HANDLE_FUNCTION(rosidl_typesupport_c, message, P, S, T)(void) \
  __attribute__((weak)); \
  extern "C" const rosidl_message_type_support_t * \
  QV_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_c, message, P, S, T)(void) \
  __attribute__((weak));
#define QV_PY_WEAK_SERVICE_HANDLE(P, S, T) \
  extern "C" const rosidl_service_type_support_t * \
  QV_HANDLE_FUNCTION(rosidl_typesupport_c, service, P, S, T)(void) \
  __attribute__((weak));
#define QV_PY_ACTION_HANDLE(P, S, T) \
  extern "C" const rosidl_action_type_support_t * \
  QV_HANDLE_FUNCTION(rosidl_typesupport_c, action, P, S, T)(void);

QV_PY_ALL_MESSAGES(QV_PY_WEAK_HANDLES)
QV_PY_ALL_SERVICES(QV_PY_WEAK_SERVICE_HANDLE)
QV_PY_ACTIONS(QV_PY_ACTION_HANDLE)

namespace
{

enum class Kind
{
  BOOL, INT8, UINT8, INT32, UINT32, FLOAT32, STRING, FLOAT32_SEQUENCE, UINT8_ARRAY, MESSAGE,
  MESSAGE_SEQUENCE,
};

struct TypeInfo;

// Every described message type's position in QV_PY_ALL_MESSAGES.
#define QV_PY_INDEX(P, S, T) type_index__ ## P ## __ ## S ## __ ## T
#define QV_PY_TYPE_INDEX(P, S, T) QV_PY_INDEX(P, S, T),
enum TypeIndex : size_t {QV_PY_ALL_MESSAGES(QV_PY_TYPE_INDEX) type_count};

// One member of a C record.
struct Member
{
  const char * name;
  Kind kind;
  size_t offset;
  size_t array_size;  // UINT8_ARRAY: the number of octets
  const TypeInfo & (*nested)();  // MESSAGE, MESSAGE_SEQUENCE: the element type
};

// One message type: its name, its C record's size and functions, its members.
struct TypeInfo
{
  size_t index;  // TypeIndex
  const char * package;
  const char * subfolder;
  const char * name;
  size_t record_size;
  const Member * members;
  size_t member_count;
  void * (*create)();
  void (*destroy)(void *);
  bool (*init)(void *);  // in place, as create without the heap block
  void (*fini)(void *);
  bool (*sequence_init)(void *, size_t);
  void (*sequence_fini)(void *);
  const rosidl_message_type_support_t * (*dispatch_handle)();
  const rosidl_message_type_support_t * (*fastrtps_handle)();
};

// The layout every C sequence record shares.
struct AnySequence
{
  void * data;
  size_t size;
  size_t capacity;
};

#define QV_PY_DECLARE_INFO(P, S, T) const TypeInfo & QV_PY_INFO(P, S, T)();
QV_PY_ALL_MESSAGES(QV_PY_DECLARE_INFO)

#define QV_PY_ROW_ARGUMENTS_BOOL() 0, nullptr
#define QV_PY_ROW_ARGUMENTS_INT8() 0, nullptr
#define QV_PY_ROW_ARGUMENTS_UINT8() 0, nullptr
#define QV_PY_ROW_ARGUMENTS_INT32() 0, nullptr
#define QV_PY_ROW_ARGUMENTS_UINT32() 0, nullptr
#define QV_PY_ROW_ARGUMENTS_FLOAT32() 0, nullptr
#define QV_PY_ROW_ARGUMENTS_STRING() 0, nullptr
#define QV_PY_ROW_ARGUMENTS_FLOAT32_SEQUENCE() 0, nullptr
#define QV_PY_ROW_ARGUMENTS_UINT8_ARRAY(N) N, nullptr
#define QV_PY_ROW_ARGUMENTS_MESSAGE(P, S, T) 0, &QV_PY_INFO(P, S, T)
#define QV_PY_ROW_ARGUMENTS_MESSAGE_SEQUENCE(P, S, T) 0, &QV_PY_INFO(P, S, T)
#define QV_PY_ROW(RECORD, NAME, KIND, ARGUMENTS) \
  {#NAME, Kind::KIND, offsetof(RECORD, NAME), QV_PY_ROW_ARGUMENTS_ ## KIND ARGUMENTS},

// The table of a type, built on first use.
#define QV_PY_DEFINE_INFO(P, S, T) \
  const TypeInfo & QV_PY_INFO(P, S, T)() \
  { \
    using Record = QV_C_NAME(P, S, T); \
    using Sequence = QV_C_NAME(P, S, T ## __Sequence); \
    static const Member members[] = {QV_MEMBERS_WITH(P, S, T, QV_PY_ROW, Record)}; \
    static const TypeInfo info = { \
      QV_PY_INDEX(P, S, T), #P, #S, #T, sizeof(Record), members, std::size(members), \
      []() -> void * {return QV_C_NAME(P, S, T ## __create)();}, \
      [](void * record) {QV_C_NAME(P, S, T ## __destroy)(static_cast<Record *>(record));}, \
      [](void * record) {return QV_C_NAME(P, S, T ## __init)(static_cast<Record *>(record));}, \
      [](void * record) {QV_C_NAME(P, S, T ## __fini)(static_cast<Record *>(record));}, \
      [](void * sequence, size_t size) { \
        return QV_C_NAME(P, S, T ## __Sequence__init)(static_cast<Sequence *>(sequence), size); \
      }, \
      [](void * sequence) { \
        QV_C_NAME(P, S, T ## __Sequence__fini)(static_cast<Sequence *>(sequence)); \
      }, \
      QV_HANDLE_FUNCTION(rosidl_typesupport_c, message, P, S, T), \
      QV_HANDLE_FUNCTION(rosidl_typesupport_fastrtps_c, message, P, S, T), \
    }; \
    return info; \
  }
QV_PY_ALL_MESSAGES(QV_PY_DEFINE_INFO)

// What a codec (below) lends the conversions it makes, per type of this
// module by TypeInfo::index: the members' names and their slots' names as
// interned strings, so that a field is looked up without making a string,
// and the Python classes found so far. The conversions rclpy calls run
// without one.
struct Context
{
  PyObject * names;  // a tuple of tuples of interned names: x
  PyObject * slot_names;  // the same for the slots: _x
  PyObject * classes;  // a list of classes, None where none is found yet
  PyObject * slotted;  // a list: the class if quorvel._classes made it, else False; None: not known yet
};

PyObject * imported_module(PyObject * module_name);
PyObject * python_class(const TypeInfo & type);

// The type's class if quorvel._classes made it, else False (a new
// reference; no exception is left set).
PyObject * class_made_here(const TypeInfo & type)
{
  PyObject * cls = python_class(type);
  PyObject * module_name = PyUnicode_FromString("quorvel._classes");
  PyObject * module = module_name != nullptr ? imported_module(module_name) : nullptr;
  PyObject * base = module != nullptr ? PyObject_GetAttrString(module, "MessageMetaclass") : nullptr;
  const bool made_here = cls != nullptr && base != nullptr && PyObject_IsInstance(cls, base) == 1;
  PyErr_Clear();
  Py_XDECREF(module_name);
  Py_XDECREF(module);
  Py_XDECREF(base);
  if (!made_here) {
    Py_XDECREF(cls);
    Py_INCREF(Py_False);
    return Py_False;
  }
  return cls;
}

// Whether message is exactly of a class that quorvel._classes made, whose
// property of each field x only reads the slot _x: the slot is then read
// without the call through the property. A subclass's fields are read by
// their names, in case it has properties of its own.
bool fields_in_slots(PyObject * message, const TypeInfo & type, const Context * context)
{
  if (context == nullptr) {
    return false;
  }
  const auto index = static_cast<Py_ssize_t>(type.index);
  PyObject * slotted = PyList_GET_ITEM(context->slotted, index);
  if (slotted == Py_None) {
    slotted = class_made_here(type);
    PyList_SetItem(context->slotted, index, slotted);
  }
  return reinterpret_cast<PyObject *>(Py_TYPE(message)) == slotted;
}

// The value of the type's member i in message, or null with an exception
// set; from_slots as fields_in_slots says.
PyObject * field_value(PyObject * message, const TypeInfo & type, size_t i,
  const Context * context, bool from_slots)
{
  if (context == nullptr) {
    return PyObject_GetAttrString(message, type.members[i].name);
  }
  PyObject * names = from_slots ? context->slot_names : context->names;
  return PyObject_GetAttr(message, PyTuple_GET_ITEM(PyTuple_GET_ITEM(names, type.index), i));
}

// --- Python to C -------------------------------------------------------

// The float blocks a record reads from the Python objects' own buffers
// instead of copies, for a record that is only serialized: each buffer is
// held until the record is done with, then detached from the record (before
// the record is destroyed, so that it never frees them) and released.
class BorrowedBlocks
{
public:
  BorrowedBlocks() = default;
  BorrowedBlocks(const BorrowedBlocks &) = delete;
  BorrowedBlocks & operator=(const BorrowedBlocks &) = delete;
  ~BorrowedBlocks()
  {
    for (Block & block : blocks_) {
      detach(block.sequence);
      PyBuffer_Release(&block.view);
    }
  }

  // Points sequence at the view's floats and keeps the view; on failure
  // releases it, leaves sequence empty and sets the Python error.
  bool lend(Py_buffer & view, rosidl_runtime_c__float__Sequence * sequence)
  {
    const size_t count = static_cast<size_t>(view.len) / sizeof(float);
    try {
      blocks_.push_back(Block{sequence, view});
    } catch (const std::bad_alloc &) {
      PyBuffer_Release(&view);
      PyErr_NoMemory();
      return false;
    }
    sequence->data = static_cast<float *>(view.buf);
    sequence->size = count;
    sequence->capacity = count;
    return true;
  }

private:
  struct Block
  {
    rosidl_runtime_c__float__Sequence * sequence;
    Py_buffer view;
  };

  static void detach(rosidl_runtime_c__float__Sequence * sequence)
  {
    sequence->data = nullptr;
    sequence->size = 0;
    sequence->capacity = 0;
  }

  std::vector<Block> blocks_;
};

// A conversion for serialization: its context and the float blocks that the
// record may point into instead of copies.
struct Conversion
{
  const Context * context;
  BorrowedBlocks * borrowed;
};

bool record_from_py(
  const TypeInfo & type, PyObject * message, void * record, const Conversion * conversion);

template<typename Integer>
bool integer_from_py(PyObject * value, void * destination)
{
  if (!PyLong_Check(value)) {
    PyErr_SetString(PyExc_TypeError, "an integer field holds a value that is not an int");
    return false;
  }
  const long long number = PyLong_AsLongLong(value);
  if (number == -1 && PyErr_Occurred()) {
    return false;
  }
  if (number < static_cast<long long>(std::numeric_limits<Integer>::min()) ||
    number > static_cast<long long>(std::numeric_limits<Integer>::max()))
  {
    PyErr_Format(PyExc_OverflowError, "%lld is out of the range of the field's integer type", number);
    return false;
  }
  *static_cast<Integer *>(destination) = static_cast<Integer>(number);
  return true;
}

bool float32_from_py(PyObject * value, void * destination)
{
  const double number = PyFloat_AsDouble(value);
  if (number == -1.0 && PyErr_Occurred()) {
    return false;
  }
  if (std::isfinite(number) && std::fabs(number) > FLT_MAX) {
    PyErr_Format(PyExc_OverflowError, "%R is beyond the float32 range", value);
    return false;
  }
  *static_cast<float *>(destination) = static_cast<float>(number);
  return true;
}

bool string_from_py(PyObject * value, void * destination)
{
  if (!PyUnicode_Check(value)) {
    PyErr_SetString(PyExc_TypeError, "a text field holds a value that is not a str");
    return false;
  }
  PyObject * encoded = PyUnicode_AsEncodedString(value, "utf-8", "surrogateescape");
  if (encoded == nullptr) {
    return false;
  }
  const char * text = PyBytes_AS_STRING(encoded);
  const size_t size = static_cast<size_t>(PyBytes_GET_SIZE(encoded));
  bool done = false;
  if (std::memchr(text, '\0', size) != nullptr) {
    // A C text ends at its first NUL: the rest would be lost.
    PyErr_SetString(PyExc_ValueError, "a text field holds a NUL character");
  } else if (!rosidl_runtime_c__String__assignn(
      static_cast<rosidl_runtime_c__String *>(destination), text, size))
  {
    PyErr_NoMemory();
  } else {
    done = true;
  }
  Py_DECREF(encoded);
  return done;
}

bool is_float32_format(const Py_buffer & view)
{
  const char * format = view.format != nullptr ? view.format : "B";
  return view.itemsize == sizeof(float) &&
         (std::strcmp(format, "f") == 0 || std::strcmp(format, "=f") == 0 ||
         std::strcmp(format, "<f") == 0);
}

// A float32[] from any C-contiguous buffer of float32 (array('f'), numpy):
// borrowed where the record is only serialized and the floats are aligned,
// else copied as one block.
bool float32_sequence_from_py(
  PyObject * value, void * destination, const Conversion * conversion)
{
  Py_buffer view;
  if (PyObject_GetBuffer(value, &view, PyBUF_FORMAT | PyBUF_C_CONTIGUOUS) != 0) {
    return false;
  }
  bool done = false;
  auto sequence = static_cast<rosidl_runtime_c__float__Sequence *>(destination);
  const bool aligned = reinterpret_cast<uintptr_t>(view.buf) % alignof(float) == 0;
  if (!is_float32_format(view)) {
    PyErr_Format(PyExc_TypeError, "a float32[] field holds a buffer of format '%s'",
      view.format != nullptr ? view.format : "B");
  } else if (conversion != nullptr && aligned && view.len != 0) {
    rosidl_runtime_c__float__Sequence__fini(sequence);
    return conversion->borrowed->lend(view, sequence);
  } else {
    const size_t count = static_cast<size_t>(view.len) / sizeof(float);
    rosidl_runtime_c__float__Sequence__fini(sequence);
    if (!rosidl_runtime_c__float__Sequence__init(sequence, count)) {
      PyErr_NoMemory();
    } else {
      if (count != 0) {
        std::memcpy(sequence->data, view.buf, count * sizeof(float));
      }
      done = true;
    }
  }
  PyBuffer_Release(&view);
  return done;
}

// Whether value is a list or tuple of size ints in [0, 255], then copied
// into destination; false (and no exception) for anything else.
bool octets_from_int_list(PyObject * value, size_t size, void * destination)
{
  if (!PyList_CheckExact(value) && !PyTuple_CheckExact(value)) {
    return false;
  }
  PyObject ** items = PySequence_Fast_ITEMS(value);
  if (static_cast<size_t>(PySequence_Fast_GET_SIZE(value)) != size) {
    return false;
  }
  auto octets = static_cast<uint8_t *>(destination);
  for (size_t i = 0; i < size; ++i) {
    if (!PyLong_CheckExact(items[i])) {
      return false;
    }
    const long octet = PyLong_AsLong(items[i]);
    if (octet < 0 || octet > 255) {  // -1 also for an overflow, whose error is dropped
      PyErr_Clear();
      return false;
    }
    octets[i] = static_cast<uint8_t>(octet);
  }
  return true;
}

bool octets_from_py(PyObject * value, size_t size, void * destination)
{
  // The common list of ints is read in place; everything else, and every
  // refusal, goes through bytes(), whose checks and messages callers know.
  if (octets_from_int_list(value, size, destination)) {
    return true;
  }
  PyObject * octets = PyBytes_FromObject(value);  // checks each item is in [0, 255]
  if (octets == nullptr) {
    return false;
  }
  const bool right_size = static_cast<size_t>(PyBytes_GET_SIZE(octets)) == size;
  if (right_size) {
    std::memcpy(destination, PyBytes_AS_STRING(octets), size);
  } else {
    PyErr_Format(PyExc_ValueError, "a uint8[%zu] field holds %zd octets", size,
      PyBytes_GET_SIZE(octets));
  }
  Py_DECREF(octets);
  return right_size;
}

bool message_sequence_from_py(
  const TypeInfo & element, PyObject * value, void * destination, const Conversion * conversion)
{
  PyObject * items = PySequence_Fast(value, "a message sequence field holds no sequence");
  if (items == nullptr) {
    return false;
  }
  const Py_ssize_t count = PySequence_Fast_GET_SIZE(items);
  element.sequence_fini(destination);
  bool done = element.sequence_init(destination, static_cast<size_t>(count));
  if (!done) {
    PyErr_NoMemory();
  }
  auto data = static_cast<char *>(static_cast<AnySequence *>(destination)->data);
  for (Py_ssize_t i = 0; done && i < count; ++i) {
    done = record_from_py(element, PySequence_Fast_GET_ITEM(items, i),
        data + static_cast<size_t>(i) * element.record_size, conversion);
  }
  Py_DECREF(items);
  return done;
}

bool member_from_py(
  const Member & member, PyObject * value, void * destination, const Conversion * conversion)
{
  switch (member.kind) {
    case Kind::BOOL:
      if (!PyBool_Check(value)) {
        PyErr_SetString(PyExc_TypeError, "a boolean field holds a value that is not a bool");
        return false;
      }
      *static_cast<bool *>(destination) = value == Py_True;
      return true;
    case Kind::INT8: return integer_from_py<int8_t>(value, destination);
    case Kind::UINT8: return integer_from_py<uint8_t>(value, destination);
    case Kind::INT32: return integer_from_py<int32_t>(value, destination);
    case Kind::UINT32: return integer_from_py<uint32_t>(value, destination);
    case Kind::FLOAT32: return float32_from_py(value, destination);
    case Kind::STRING: return string_from_py(value, destination);
    case Kind::FLOAT32_SEQUENCE: return float32_sequence_from_py(value, destination, conversion);
    case Kind::UINT8_ARRAY: return octets_from_py(value, member.array_size, destination);
    case Kind::MESSAGE: return record_from_py(member.nested(), value, destination, conversion);
    case Kind::MESSAGE_SEQUENCE:
      return message_sequence_from_py(member.nested(), value, destination, conversion);
  }
  PyErr_SetString(PyExc_SystemError, "unknown member kind");
  return false;
}

// Fills record from message's fields (conversion is null in the
// conversions rclpy calls).
bool record_from_py(
  const TypeInfo & type, PyObject * message, void * record, const Conversion * conversion)
{
  const Context * context = conversion != nullptr ? conversion->context : nullptr;
  const bool from_slots = fields_in_slots(message, type, context);
  for (size_t i = 0; i < type.member_count; ++i) {
    const Member & member = type.members[i];
    PyObject * value = field_value(message, type, i, context, from_slots);
    if (value == nullptr) {
      return false;
    }
    const bool done =
      member_from_py(member, value, static_cast<char *>(record) + member.offset, conversion);
    Py_DECREF(value);
    if (!done) {
      return false;
    }
  }
  return true;
}

// --- C to Python -------------------------------------------------------

PyObject * record_to_py(const TypeInfo & type, const void * record, const Context * context);

// The module named module_name: the one in sys.modules (a dictionary
// look-up, as this runs for every record made), else imported.
PyObject * imported_module(PyObject * module_name)
{
  PyObject * module = PyImport_GetModule(module_name);
  if (module == nullptr && !PyErr_Occurred()) {
    module = PyImport_Import(module_name);
  }
  return module;
}

// The Python class of a type: <package>.<subfolder>.<Type>, or, for a
// service part <Service>_Request/_Response that a real package exports only
// through its service, <Service>.Request/.Response.
PyObject * python_class(const TypeInfo & type)
{
  PyObject * module_name = PyUnicode_FromFormat("%s.%s", type.package, type.subfolder);
  if (module_name == nullptr) {
    return nullptr;
  }
  PyObject * module = imported_module(module_name);
  Py_DECREF(module_name);
  if (module == nullptr) {
    return nullptr;
  }
  PyObject * cls = PyObject_GetAttrString(module, type.name);
  const char * part = std::strrchr(type.name, '_');
  if (cls == nullptr && part != nullptr && PyErr_ExceptionMatches(PyExc_AttributeError) &&
    (std::strcmp(part, "_Request") == 0 || std::strcmp(part, "_Response") == 0))
  {
    PyErr_Clear();
    PyObject * service_name = PyUnicode_FromStringAndSize(type.name, part - type.name);
    PyObject * service = service_name ? PyObject_GetAttr(module, service_name) : nullptr;
    Py_XDECREF(service_name);
    cls = service ? PyObject_GetAttrString(service, part + 1) : nullptr;
    Py_XDECREF(service);
  }
  Py_DECREF(module);
  return cls;
}

// An array('f') of the floats, copied once: frombytes reads the record's
// block through a memoryview.
PyObject * float32_sequence_to_py(const void * source)
{
  auto sequence = static_cast<const rosidl_runtime_c__float__Sequence *>(source);
  PyObject * module_name = PyUnicode_FromString("array");
  PyObject * module = module_name != nullptr ? imported_module(module_name) : nullptr;
  Py_XDECREF(module_name);
  PyObject * array = module != nullptr ? PyObject_CallMethod(module, "array", "s", "f") : nullptr;
  Py_XDECREF(module);
  if (array == nullptr || sequence->size == 0) {
    return array;
  }
  PyObject * block = PyMemoryView_FromMemory(reinterpret_cast<char *>(sequence->data),
      static_cast<Py_ssize_t>(sequence->size * sizeof(float)), PyBUF_READ);
  PyObject * appended = block != nullptr ? PyObject_CallMethod(array, "frombytes", "O", block) :
    nullptr;
  Py_XDECREF(block);
  if (appended == nullptr) {
    Py_CLEAR(array);
  }
  Py_XDECREF(appended);
  return array;
}

PyObject * message_sequence_to_py(
  const TypeInfo & element, const void * source, const Context * context)
{
  auto sequence = static_cast<const AnySequence *>(source);
  PyObject * list = PyList_New(static_cast<Py_ssize_t>(sequence->size));
  for (size_t i = 0; list != nullptr && i < sequence->size; ++i) {
    PyObject * item = record_to_py(element,
        static_cast<const char *>(sequence->data) + i * element.record_size, context);
    if (item == nullptr) {
      Py_CLEAR(list);
    } else {
      PyList_SET_ITEM(list, static_cast<Py_ssize_t>(i), item);
    }
  }
  return list;
}

PyObject * member_to_py(const Member & member, const void * source, const Context * context)
{
  switch (member.kind) {
    case Kind::BOOL: return PyBool_FromLong(*static_cast<const bool *>(source));
    case Kind::INT8: return PyLong_FromLong(*static_cast<const int8_t *>(source));
    case Kind::UINT8: return PyLong_FromLong(*static_cast<const uint8_t *>(source));
    case Kind::INT32: return PyLong_FromLong(*static_cast<const int32_t *>(source));
    case Kind::UINT32: return PyLong_FromUnsignedLong(*static_cast<const uint32_t *>(source));
    case Kind::FLOAT32: return PyFloat_FromDouble(*static_cast<const float *>(source));
    case Kind::STRING: {
        auto text = static_cast<const rosidl_runtime_c__String *>(source);
        return PyUnicode_DecodeUTF8(text->data != nullptr ? text->data : "",
            static_cast<Py_ssize_t>(text->size), "surrogateescape");
      }
    case Kind::FLOAT32_SEQUENCE: return float32_sequence_to_py(source);
    case Kind::UINT8_ARRAY:
      return PyBytes_FromStringAndSize(static_cast<const char *>(source),
               static_cast<Py_ssize_t>(member.array_size));
    case Kind::MESSAGE: return record_to_py(member.nested(), source, context);
    case Kind::MESSAGE_SEQUENCE: return message_sequence_to_py(member.nested(), source, context);
  }
  PyErr_SetString(PyExc_SystemError, "unknown member kind");
  return nullptr;
}

// The class of the type (a new reference), from the context where it has
// been found before.
PyObject * class_of(const TypeInfo & type, const Context * context)
{
  if (context == nullptr) {
    return python_class(type);
  }
  PyObject * known = PyList_GET_ITEM(context->classes, type.index);
  if (known != Py_None) {
    Py_INCREF(known);
    return known;
  }
  PyObject * cls = python_class(type);
  if (cls != nullptr) {
    Py_INCREF(cls);
    PyList_SetItem(context->classes, static_cast<Py_ssize_t>(type.index), cls);
  }
  return cls;
}

// The name of the type's member i (a new reference).
PyObject * member_name(const TypeInfo & type, size_t i, const Context * context)
{
  if (context == nullptr) {
    return PyUnicode_FromString(type.members[i].name);
  }
  PyObject * name = PyTuple_GET_ITEM(PyTuple_GET_ITEM(context->names, type.index), i);
  Py_INCREF(name);
  return name;
}

// Hands the value of the type's member i in record to the message being
// made: into keywords (a dict), or else set on message.
bool pass_member(const TypeInfo & type, size_t i, const void * record, const Context * context,
  PyObject * keywords, PyObject * message)
{
  const Member & member = type.members[i];
  PyObject * value = member_to_py(member, static_cast<const char *>(record) + member.offset, context);
  PyObject * name = value != nullptr ? member_name(type, i, context) : nullptr;
  const bool done = name != nullptr && (keywords != nullptr ?
    PyDict_SetItem(keywords, name, value) : PyObject_SetAttr(message, name, value)) == 0;
  Py_XDECREF(name);
  Py_XDECREF(value);
  return done;
}

// A new message of the type's class, made as its users would: the fields
// are keyword arguments of the class, which checks them, but for the float
// arrays, which are set afterwards (as a keyword, an array is copied).
PyObject * record_to_py(const TypeInfo & type, const void * record, const Context * context)
{
  PyObject * cls = class_of(type, context);
  if (cls == nullptr) {
    return nullptr;
  }
  PyObject * keywords = PyDict_New();
  bool done = keywords != nullptr;
  for (size_t i = 0; done && i < type.member_count; ++i) {
    if (type.members[i].kind != Kind::FLOAT32_SEQUENCE) {
      done = pass_member(type, i, record, context, keywords, nullptr);
    }
  }
  PyObject * message = done ? PyObject_VectorcallDict(cls, nullptr, 0, keywords) : nullptr;
  Py_XDECREF(keywords);
  Py_DECREF(cls);
  for (size_t i = 0; message != nullptr && i < type.member_count; ++i) {
    if (type.members[i].kind == Kind::FLOAT32_SEQUENCE &&
      !pass_member(type, i, record, context, nullptr, message))
    {
      Py_CLEAR(message);
    }
  }
  return message;
}

// --- the per-type functions rclpy calls ---------------------------------

template<const TypeInfo & (*Info)()>
bool convert_from_py(PyObject * message, void * record)
{
  return record_from_py(Info(), message, record, nullptr);
}

template<const TypeInfo & (*Info)()>
PyObject * convert_to_py(void * record)
{
  return record_to_py(Info(), record, nullptr);
}

struct MessageEntry
{
  const TypeInfo & (*info)();
  bool (*from_py)(PyObject *, void *);
  PyObject * (*to_py)(void *);
};

#define QV_PY_MESSAGE_ENTRY(P, S, T) \
  {&QV_PY_INFO(P, S, T), &convert_from_py<&QV_PY_INFO(P, S, T)>, \
    &convert_to_py<&QV_PY_INFO(P, S, T)>},
const MessageEntry message_entries[] = {QV_PY_ALL_MESSAGES(QV_PY_MESSAGE_ENTRY)};

struct NamedHandle
{
  const char * package;
  const char * subfolder;
  const char * name;
  const void * (*handle)();
};

#define QV_PY_SERVICE_ENTRY(P, S, T) \
  {#P, #S, #T, []() -> const void * { \
      auto accessor = QV_HANDLE_FUNCTION(rosidl_typesupport_c, service, P, S, T); \
      return accessor != nullptr ? accessor() : nullptr; \
    }},
const NamedHandle service_entries[] = {QV_PY_ALL_SERVICES(QV_PY_SERVICE_ENTRY)};

#define QV_PY_ACTION_ENTRY(P, S, T) \
  {#P, #S, #T, []() -> const void * { \
      return QV_HANDLE_FUNCTION(rosidl_typesupport_c, action, P, S, T)(); \
    }},
const NamedHandle action_entries[] = {QV_PY_ACTIONS(QV_PY_ACTION_ENTRY)};

bool same_name(const char * package, const char * subfolder, const char * name,
  const char * p, const char * s, const char * t)
{
  return std::strcmp(package, p) == 0 && std::strcmp(subfolder, s) == 0 && std::strcmp(name, t) == 0;
}

// A capsule holding `pointer`, or None for a null one. The capsule API takes
// a plain void *; every reader (rclpy, this module) treats it as const.
PyObject * capsule_or_none(const void * pointer)
{
  if (pointer == nullptr) {
    Py_RETURN_NONE;
  }
  return PyCapsule_New(const_cast<void *>(pointer), nullptr, nullptr);
}

template<typename Function>
PyObject * function_capsule(Function * function)
{
  return PyCapsule_New(reinterpret_cast<void *>(function), nullptr, nullptr);
}

// message_capsules(package, subfolder, Type) -> (type support or None,
// create, convert_from_py, convert_to_py, destroy)
PyObject * message_capsules(PyObject *, PyObject * arguments)
{
  const char * package, * subfolder, * name;
  if (!PyArg_ParseTuple(arguments, "sss", &package, &subfolder, &name)) {
    return nullptr;
  }
  for (const MessageEntry & entry : message_entries) {
    const TypeInfo & type = entry.info();
    if (same_name(package, subfolder, name, type.package, type.subfolder, type.name)) {
      const auto handle = type.dispatch_handle != nullptr ? type.dispatch_handle() :
        type.fastrtps_handle != nullptr ? type.fastrtps_handle() : nullptr;
      return Py_BuildValue("(NNNNN)", capsule_or_none(handle), function_capsule(type.create),
               function_capsule(entry.from_py), function_capsule(entry.to_py),
               function_capsule(type.destroy));
    }
  }
  return PyErr_Format(PyExc_LookupError, "no message type %s/%s/%s", package, subfolder, name);
}

template<size_t Count>
PyObject * named_handle(const NamedHandle (&entries)[Count], PyObject * arguments)
{
  const char * package, * subfolder, * name;
  if (!PyArg_ParseTuple(arguments, "sss", &package, &subfolder, &name)) {
    return nullptr;
  }
  for (const NamedHandle & entry : entries) {
    if (same_name(package, subfolder, name, entry.package, entry.subfolder, entry.name)) {
      return capsule_or_none(entry.handle());
    }
  }
  return PyErr_Format(PyExc_LookupError, "no type %s/%s/%s", package, subfolder, name);
}

PyObject * service_type_support(PyObject *, PyObject * arguments)
{
  return named_handle(service_entries, arguments);
}

PyObject * action_type_support(PyObject *, PyObject * arguments)
{
  return named_handle(action_entries, arguments);
}

// --- serialization ------------------------------------------------------

// The functions behind a message class's capsules, resolved once.
struct MessageFunctions
{
  const rosidl_message_type_support_t * type_support;
  void * (*create)();
  void (*destroy)(void *);
  bool (*from_py)(PyObject *, void *);
  PyObject * (*to_py)(void *);
  const message_type_support_callbacks_t * callbacks;  // FastRTPS C
  const TypeInfo * own_type;  // this module's table of the type, or null
};

void * capsule_pointer(PyObject * capsule, const char * what)
{
  if (!PyCapsule_CheckExact(capsule)) {
    PyErr_Format(PyExc_TypeError, "%s is not a capsule", what);
    return nullptr;
  }
  return PyCapsule_GetPointer(capsule, nullptr);
}

// The FastRTPS C callbacks behind a C type support handle.
const message_type_support_callbacks_t * fastrtps_callbacks(const rosidl_message_type_support_t * handle)
{
  const rosidl_message_type_support_t * concrete =
    get_message_typesupport_handle(handle, "rosidl_typesupport_fastrtps_c");
  if (concrete == nullptr) {
    if (rcutils_error_is_set()) {
      PyErr_Format(PyExc_RuntimeError, "no FastRTPS C type support for the message: %s",
        rcutils_get_error_string().str);
      rcutils_reset_error();
    } else {
      PyErr_Format(PyExc_RuntimeError,
        "no FastRTPS C type support for the message: its '%s' handle has none",
        handle->typesupport_identifier);
    }
    return nullptr;
  }
  return static_cast<const message_type_support_callbacks_t *>(concrete->data);
}

// This module's table of the type whose conversions these are, or null for
// another module's type.
const TypeInfo * own_type(bool (*from_py)(PyObject *, void *), PyObject * (*to_py)(void *))
{
  for (const MessageEntry & entry : message_entries) {
    if (entry.from_py == from_py && entry.to_py == to_py) {
      return &entry.info();
    }
  }
  return nullptr;
}

bool read_functions(PyObject * const capsules[5], MessageFunctions & functions)
{
  void * pointers[5];
  const char * what[5] = {"_TYPE_SUPPORT", "_CREATE_ROS_MESSAGE", "_DESTROY_ROS_MESSAGE",
    "_CONVERT_FROM_PY", "_CONVERT_TO_PY"};
  for (int i = 0; i < 5; ++i) {
    pointers[i] = capsule_pointer(capsules[i], what[i]);
    if (pointers[i] == nullptr) {
      return false;
    }
  }
  functions.type_support = static_cast<const rosidl_message_type_support_t *>(pointers[0]);
  functions.create = reinterpret_cast<void * (*)()>(pointers[1]);
  functions.destroy = reinterpret_cast<void (*)(void *)>(pointers[2]);
  functions.from_py = reinterpret_cast<bool (*)(PyObject *, void *)>(pointers[3]);
  functions.to_py = reinterpret_cast<PyObject * (*)(void *)>(pointers[4]);
  functions.callbacks = fastrtps_callbacks(functions.type_support);
  functions.own_type = own_type(functions.from_py, functions.to_py);
  return functions.callbacks != nullptr;
}

// A C record that is destroyed with the scope; null where it could not be
// made. A record of this module's types lives in the object itself where it
// fits, sparing the heap call per message.
class Record
{
public:
  explicit Record(const MessageFunctions & functions)
  {
    const TypeInfo * type = functions.own_type;
    if (type != nullptr && type->record_size <= sizeof(storage_)) {
      fini_ = type->fini;
      record_ = type->init(storage_) ? storage_ : nullptr;
    } else {
      destroy_ = functions.destroy;
      record_ = functions.create();
    }
  }
  ~Record()
  {
    if (record_ == nullptr) {
    } else if (fini_ != nullptr) {
      fini_(record_);
    } else {
      destroy_(record_);
    }
  }
  Record(const Record &) = delete;
  Record & operator=(const Record &) = delete;
  void * get() const {return record_;}

private:
  alignas(std::max_align_t) unsigned char storage_[256];
  void * record_ = nullptr;
  void (*fini_)(void *) = nullptr;  // for a record in storage_
  void (*destroy_)(void *) = nullptr;  // for a record of create()
};

constexpr size_t kEncapsulationSize = 4;

// The octets of a filled record: the encapsulation header (little-endian
// CDR) and the body.
PyObject * record_octets(const MessageFunctions & functions, const void * record)
{
  const size_t capacity = kEncapsulationSize + functions.callbacks->get_serialized_size(record);
  PyObject * octets = PyBytes_FromStringAndSize(nullptr, static_cast<Py_ssize_t>(capacity));
  if (octets == nullptr) {
    return nullptr;
  }
  // Fast-CDR skips alignment padding without writing it: zero it first, or
  // the octets would carry whatever the block held before.
  std::memset(PyBytes_AS_STRING(octets), 0, capacity);
  try {
    eprosima::fastcdr::FastBuffer buffer(PyBytes_AS_STRING(octets), capacity);
    eprosima::fastcdr::Cdr cdr(buffer, eprosima::fastcdr::Cdr::LITTLE_ENDIANNESS,
      eprosima::fastcdr::Cdr::DDS_CDR);
    cdr.serialize_encapsulation();
    if (!functions.callbacks->cdr_serialize(record, cdr)) {
      Py_DECREF(octets);
      PyErr_SetString(PyExc_ValueError, "the message cannot be serialized");
      return nullptr;
    }
    if (_PyBytes_Resize(&octets, static_cast<Py_ssize_t>(cdr.getSerializedDataLength())) != 0) {
      return nullptr;
    }
  } catch (const eprosima::fastcdr::exception::Exception & error) {
    Py_DECREF(octets);
    return PyErr_Format(PyExc_ValueError, "serialization failed: %s", error.what());
  } catch (const std::bad_alloc &) {
    Py_DECREF(octets);
    return PyErr_NoMemory();
  }
  return octets;
}

// The octets of message. A type of this module is converted with the
// context and its float blocks borrowed (the record only lives for the
// write); another module's through its own convert_from_py.
PyObject * serialize_with(
  const MessageFunctions & functions, const Context & context, PyObject * message)
{
  Record record(functions);
  if (record.get() == nullptr) {
    return PyErr_NoMemory();
  }
  BorrowedBlocks borrowed;  // declared after the record: detached before it is destroyed
  const Conversion conversion{&context, &borrowed};
  const bool converted = functions.own_type != nullptr ?
    record_from_py(*functions.own_type, message, record.get(), &conversion) :
    functions.from_py(message, record.get());
  return converted ? record_octets(functions, record.get()) : nullptr;
}

// A new message read from data (a bytes-like object: the encapsulation
// header, CDR in either byte order, and the body).
PyObject * deserialize_with(
  const MessageFunctions & functions, const Context & context, PyObject * data)
{
  // Fast-CDR reads from a writable block: a bytes object's own (it is
  // never written to), else a copy, which also keeps a mutable object
  // out of reach.
  PyObject * block;
  if (PyBytes_CheckExact(data)) {
    Py_INCREF(data);
    block = data;
  } else {
    Py_buffer view;
    if (PyUnicode_Check(data) || PyObject_GetBuffer(data, &view, PyBUF_SIMPLE) != 0) {
      if (!PyErr_Occurred()) {
        PyErr_SetString(PyExc_TypeError, "the data must be a bytes-like object");
      }
      return nullptr;
    }
    block = PyBytes_FromStringAndSize(static_cast<const char *>(view.buf), view.len);
    PyBuffer_Release(&view);
    if (block == nullptr) {
      return nullptr;
    }
  }
  PyObject * message = nullptr;
  char * octets = PyBytes_AS_STRING(block);
  const size_t size = static_cast<size_t>(PyBytes_GET_SIZE(block));
  if (size < kEncapsulationSize || octets[0] != 0 || (octets[1] != 0 && octets[1] != 1)) {
    PyErr_SetString(PyExc_ValueError,
      "the data does not start with a CDR encapsulation header (00 00 or 00 01)");
  } else {
    Record record(functions);
    try {
      eprosima::fastcdr::FastBuffer buffer(octets, size);
      eprosima::fastcdr::Cdr cdr(buffer, eprosima::fastcdr::Cdr::DEFAULT_ENDIAN,
        eprosima::fastcdr::Cdr::DDS_CDR);
      if (record.get() == nullptr) {
        PyErr_NoMemory();
      } else {
        cdr.read_encapsulation();
        if (!functions.callbacks->cdr_deserialize(cdr, record.get())) {
          PyErr_SetString(PyExc_ValueError, "the data is not a valid encoding of the message");
        } else {
          message = functions.own_type != nullptr ?
            record_to_py(*functions.own_type, record.get(), &context) :
            functions.to_py(record.get());
        }
      }
    } catch (const eprosima::fastcdr::exception::Exception & error) {
      PyErr_Format(PyExc_ValueError, "the data is not a valid encoding of the message: %s",
        error.what());
    } catch (const std::bad_alloc &) {
      PyErr_NoMemory();
    }
  }
  Py_DECREF(block);
  return message;
}

// Codec(type_support, create, destroy, convert_from_py, convert_to_py):
// a message class's capsules resolved once, for serialize_message and
// deserialize_message to keep per class.
struct Codec
{
  PyObject_HEAD
  MessageFunctions functions;
  Context context;
};

// The context's tuple of every type's member names, interned, each after
// the prefix.
PyObject * interned_member_names(const char * prefix)
{
  PyObject * names = PyTuple_New(type_count);
  for (size_t t = 0; names != nullptr && t < type_count; ++t) {
    const TypeInfo & type = message_entries[t].info();
    PyObject * members = PyTuple_New(static_cast<Py_ssize_t>(type.member_count));
    for (size_t i = 0; members != nullptr && i < type.member_count; ++i) {
      PyObject * name = PyUnicode_FromFormat("%s%s", prefix, type.members[i].name);
      if (name != nullptr) {
        PyUnicode_InternInPlace(&name);
      }
      if (name == nullptr) {
        Py_CLEAR(members);
      } else {
        PyTuple_SET_ITEM(members, static_cast<Py_ssize_t>(i), name);
      }
    }
    if (members == nullptr) {
      Py_CLEAR(names);
    } else {
      PyTuple_SET_ITEM(names, static_cast<Py_ssize_t>(t), members);
    }
  }
  return names;
}

// A list for the context's classes, none found yet.
PyObject * no_classes()
{
  PyObject * classes = PyList_New(type_count);
  for (size_t t = 0; classes != nullptr && t < type_count; ++t) {
    Py_INCREF(Py_None);
    PyList_SET_ITEM(classes, static_cast<Py_ssize_t>(t), Py_None);
  }
  return classes;
}

PyObject * codec_new(PyTypeObject * type, PyObject * arguments, PyObject * keywords)
{
  PyObject * capsules[5];
  if (keywords != nullptr && PyDict_GET_SIZE(keywords) != 0) {
    PyErr_SetString(PyExc_TypeError, "Codec() takes no keyword arguments");
    return nullptr;
  }
  if (!PyArg_ParseTuple(arguments, "OOOOO:Codec", &capsules[0], &capsules[1], &capsules[2],
    &capsules[3], &capsules[4]))
  {
    return nullptr;
  }
  MessageFunctions functions;
  if (!read_functions(capsules, functions)) {
    return nullptr;
  }
  auto codec = reinterpret_cast<Codec *>(type->tp_alloc(type, 0));
  if (codec == nullptr) {
    return nullptr;
  }
  codec->functions = functions;
  codec->context.names = interned_member_names("");
  codec->context.slot_names = interned_member_names("_");
  codec->context.classes = no_classes();
  codec->context.slotted = no_classes();
  if (codec->context.names == nullptr || codec->context.slot_names == nullptr ||
    codec->context.classes == nullptr || codec->context.slotted == nullptr)
  {
    Py_CLEAR(codec);
  }
  return reinterpret_cast<PyObject *>(codec);
}

void codec_dealloc(PyObject * self)
{
  auto codec = reinterpret_cast<Codec *>(self);
  Py_XDECREF(codec->context.names);
  Py_XDECREF(codec->context.slot_names);
  Py_XDECREF(codec->context.classes);
  Py_XDECREF(codec->context.slotted);
  PyTypeObject * type = Py_TYPE(self);
  type->tp_free(self);
  Py_DECREF(type);
}

PyObject * codec_serialize(PyObject * self, PyObject * message)
{
  auto codec = reinterpret_cast<Codec *>(self);
  return serialize_with(codec->functions, codec->context, message);
}

PyObject * codec_deserialize(PyObject * self, PyObject * data)
{
  auto codec = reinterpret_cast<Codec *>(self);
  return deserialize_with(codec->functions, codec->context, data);
}

PyMethodDef codec_methods[] = {
  {"serialize", codec_serialize, METH_O,
    "serialize(message) -> bytes: the encapsulation header (little-endian CDR) and the body"},
  {"deserialize", codec_deserialize, METH_O,
    "deserialize(data) -> message: data is the encapsulation header (CDR, either byte "
    "order) and the body"},
  {nullptr, nullptr, 0, nullptr},
};

PyType_Slot codec_slots[] = {
  {Py_tp_new, reinterpret_cast<void *>(codec_new)},
  {Py_tp_dealloc, reinterpret_cast<void *>(codec_dealloc)},
  {Py_tp_methods, codec_methods},
  {0, nullptr},
};

PyType_Spec codec_spec = {
  "quorvel._quorvel_s.Codec", sizeof(Codec), 0, Py_TPFLAGS_DEFAULT, codec_slots,
};

PyMethodDef module_functions[] = {
  {"message_capsules", message_capsules, METH_VARARGS,
    "message_capsules(package, subfolder, Type) -> (type support or None, create, "
    "convert_from_py, convert_to_py, destroy) capsules of a message type"},
  {"service_type_support", service_type_support, METH_VARARGS,
    "service_type_support(package, subfolder, Service) -> C type support capsule or None"},
  {"action_type_support", action_type_support, METH_VARARGS,
    "action_type_support(package, subfolder, Action) -> C type support capsule"},
  {nullptr, nullptr, 0, nullptr},
};

PyModuleDef module_definition = {
  PyModuleDef_HEAD_INIT, "_quorvel_s",
  "C records and type supports of quorvel's message types, for rclpy and serialization",
  0, module_functions, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

PyMODINIT_FUNC PyInit__quorvel_s(void)
{
  PyObject * module = PyModule_Create(&module_definition);
  PyObject * codec_type = module != nullptr ? PyType_FromSpec(&codec_spec) : nullptr;
  if (codec_type == nullptr || PyModule_AddObjectRef(module, "Codec", codec_type) != 0) {
    Py_CLEAR(module);
  }
  Py_XDECREF(codec_type);
  return module;
}
