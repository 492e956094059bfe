// The "Cos" table: a document's low-level PDF objects on qpdf.
#include "core/Atoms.h"
#include "core/Callbacks.h"
#include "core/Errors.h"
#include "core/FaultInjection.h"
#include "core/PluginCall.h"
#include "core/QpdfErrors.h"
#include "core/Streams.h"
#include "core/TableInstances.h"
#include "cos/CosCopier.h"
#include "doctables/CosObjects.h"
#include "document/Documents.h"

#include <qpdf/Constants.h>

namespace host {
namespace {

// Maps qpdf's object type to the host's Cos type code. Any qpdf type not listed here, qpdf's null
// included, reads as HostCosNull, so callers only ever see the nine host kinds.
int32_t typeCode(QPDFObjectHandle& object) {
    switch (object.getTypeCode()) {
    case ::ot_integer:
        return HostCosInteger;
    case ::ot_real:
        return HostCosReal;
    case ::ot_boolean:
        return HostCosBoolean;
    case ::ot_name:
        return HostCosName;
    case ::ot_string:
        return HostCosString;
    case ::ot_dictionary:
        return HostCosDict;
    case ::ot_array:
        return HostCosArray;
    case ::ot_stream:
        return HostCosStream;
    default:
        return HostCosNull;
    }
}

// The key of a dictionary given as an atom, in qpdf's form ("/" and the name's bytes).
std::string keyOf(HostAtom key) {
    // The null atom names no key and is refused before any lookup. For any other atom the name's
    // bytes get a leading slash: the atom for "Type" becomes "/Type".
    if (key == HostNullAtom)
        raise(BadParameter);
    return "/" + std::string(atoms().toString(key));
}

// qpdf 11 writes a '#' inside a name as it is, which readers take for the start of an escape:
// the name would not read back as the same bytes. Such names are refused rather than
// corrupted in the saved file.
void checkWritableName(const std::string& bytes) {
    if (bytes.find('#') != std::string::npos)
        raise(BadParameter);
}

// Returns the name with its leading "/", the same form keyOf builds, so either result can go
// straight to qpdf's dictionary calls. A handle that is not a name, the null handle included,
// raises WrongObjectType.
std::string keyOfName(HostCosObj name) {
    CosRef ref = cosRef(name);
    if (!ref.object.isName())
        raise(WrongObjectType);
    return ref.object.getName();
}

// A dictionary, or a stream read through its dictionary.
struct DictRef {
    Document* doc;
    QPDFObjectHandle dict;
};

// A stream answers with its dictionary, so every dictionary entry below also works on stream
// attributes. The null handle reads as qpdf's null object and fails both tests, so the doc
// returned is never null and callers dereference it freely.
DictRef dictOf(HostCosObj obj) {
    CosRef ref = cosRef(obj);
    if (ref.object.isStream())
        return {ref.doc, ref.object.getDict()};
    if (!ref.object.isDictionary())
        raise(WrongObjectType);
    return {ref.doc, ref.object};
}

CosRef arrayOf(HostCosObj obj) {
    CosRef ref = cosRef(obj);
    if (!ref.object.isArray())
        raise(WrongObjectType);
    return ref;
}

// Takes a member test such as isStream or isInteger and raises WrongObjectType when it fails, so
// each reader checks its type in one line. The null object fails every test used in this file, so
// the returned doc is non-null.
CosRef ofType(HostCosObj obj, bool (QPDFObjectHandle::*test)()) {
    CosRef ref = cosRef(obj);
    if (!(ref.object.*test)())
        raise(WrongObjectType);
    return ref;
}

// Shared tail of the Make entries. A non-zero indirect flag turns the value into an indirect
// object through newObjects before its handle is taken. The document is marked modified even when
// the value stays direct.
HostCosObj made(HostCosDocument cosDoc, uint16_t indirect, QPDFObjectHandle object) {
    Document& doc = documents().fromCos(cosDoc);
    if (indirect != 0)
        object = doc.newObjects().makeIndirect(object);
    doc.markModified();
    return cosHandle(doc, object);
}

HostCosObj GetRootDict(HostCosDocument cosDoc) {
    faults().enter("HostCosGetRootDict");
    Document& doc = documents().fromCos(cosDoc);
    return cosHandle(doc, doc.qpdf().getRoot());
}

// Unlike the other entries it never raises and skips faults().enter. A null handle, a tag of no
// open document, or a freed id all answer HostCosNull, so a handle can be tested here before it is
// used elsewhere.
int32_t GetTypeCode(HostCosObj obj) {
    if (isNullHandle(obj) || !documents().isOpenTag(obj.word1))
        return HostCosNull;
    Document& doc = documents().fromTag(obj.word1);
    if (doc.cos().isFreed(obj.word0))
        return HostCosNull;
    return typeCode(doc.cos().object(obj.word0));
}

// A missing key gives qpdf's null object, which is turned into a handle like any other value.
HostCosObj GetDictValue(HostCosObj dict, HostAtom key) {
    faults().enter("HostCosGetDictValue");
    DictRef ref = dictOf(dict);
    return cosHandle(*ref.doc, ref.dict.getKey(keyOf(key)));
}

HostCosObj GetDictValueByName(HostCosObj dict, HostCosObj name) {
    faults().enter("HostCosGetDictValueByName");
    DictRef ref = dictOf(dict);
    return cosHandle(*ref.doc, ref.dict.getKey(keyOfName(name)));
}

// valueFor runs before the dictionary is touched, so a value from another document raises
// BadParameter and leaves the dictionary unchanged. After the key is replaced, the Cos store is
// told of the change and the document is marked modified.
void putValue(HostCosObj dict, const std::string& key, HostCosObj value) {
    DictRef ref = dictOf(dict);
    QPDFObjectHandle stored =
        ref.doc->newObjects().prepareStore(ref.dict, valueFor(*ref.doc, value));
    ref.dict.replaceKey(key, stored);
    ref.doc->cos().changed(ref.dict);
    ref.doc->markModified();
}

void PutDictValue(HostCosObj dict, HostAtom key, HostCosObj value) {
    faults().enter("HostCosPutDictValue");
    const std::string name = keyOf(key);
    // The name here already starts with "/". checkWritableName only looks for '#', so the slash
    // does not affect the check.
    checkWritableName(name);
    putValue(dict, name, value);
}

void PutDictValueByName(HostCosObj dict, HostCosObj name, HostCosObj value) {
    faults().enter("HostCosPutDictValueByName");
    const std::string key = keyOfName(name);
    checkWritableName(key);
    putValue(dict, key, value);
}

void RemoveDictKey(HostCosObj dict, HostAtom key) {
    faults().enter("HostCosRemoveDictKey");
    DictRef ref = dictOf(dict);
    ref.dict.removeKey(keyOf(key));
    ref.doc->cos().changed(ref.dict);
    ref.doc->markModified();
}

// The key is taken without its slash and gets one added; a null pointer raises BadParameter. A key
// that holds null counts as absent, matching EnumerateEntries, which skips null values.
HostBool TestDictKey(HostCosObj dict, const char* key) {
    faults().enter("HostCosTestDictKey");
    if (key == nullptr)
        raise(BadParameter);
    DictRef ref = dictOf(dict);
    return ref.dict.hasKey("/" + std::string(key)) &&
           !ref.dict.getKey("/" + std::string(key)).isNull();
}

// Same test as TestDictKey, but the key comes from an atom through keyOf, so the null atom raises
// BadParameter.
HostBool TestDictKeyAtom(HostCosObj dict, HostAtom key) {
    faults().enter("HostCosTestDictKeyAtom");
    DictRef ref = dictOf(dict);
    const std::string name = keyOf(key);
    return ref.dict.hasKey(name) && !ref.dict.getKey(name).isNull();
}

// The procedure is checked before the dictionary. A null procedure raises BadParameter, while a
// destroyed callback throws EmulatorError instead of raising a host error. Each call gets a
// key-name handle from cos().keyName and a value handle, and a zero answer ends the walk early.
void EnumerateEntries(HostCosObj dict, HostCallback proc, void* clientData) {
    faults().enter("HostCosEnumerateEntries");
    if (proc == nullptr)
        raise(BadParameter);
    if (!callbacks().isCallable(proc))
        throw EmulatorError("HostCosEnumerateEntries: the procedure is a destroyed callback");
    DictRef ref = dictOf(dict);
    // The entries as they are now, in ascending byte order of the keys (std::map's order);
    // the procedure may change the dictionary while it runs.
    std::map<std::string, QPDFObjectHandle> entries = ref.dict.getDictAsMap();
    for (auto& [key, value] : entries) {
        // A key whose value is null is never reported, in line with TestDictKey treating it as
        // absent.
        if (value.isNull())
            continue;
        const HostCosObj keyName = ref.doc->cos().keyName(key);
        const HostCosObj valueObj = cosHandle(*ref.doc, value);
        const HostBool more = callIntoPlugin<HostBool>("Cos entry enumeration", 0, [&] {
            return HostProcAs<HostCosEnumProc>(proc)(keyName, valueObj, clientData);
        });
        if (!more)
            return;
    }
}

int32_t GetArrayLength(HostCosObj array) {
    faults().enter("HostCosGetArrayLength");
    return arrayOf(array).object.getArrayNItems();
}

// An out-of-range index answers the null handle instead of raising, unlike PutArrayItem and
// InsertArrayItem. For example, with length 3, index 3 or -1 gives {0, 0}.
HostCosObj GetArrayItem(HostCosObj array, int32_t index) {
    faults().enter("HostCosGetArrayItem");
    CosRef ref = arrayOf(array);
    if (index < 0 || index >= ref.object.getArrayNItems())
        return HostCosObj{0, 0};
    return cosHandle(*ref.doc, ref.object.getArrayItem(index));
}

// Writing past the end pads with nulls. Example: with length 2 and index 5, the loop appends nulls
// at 2, 3 and 4 until the length is 5; the index then equals the length, so the item is appended
// at 5. An index inside the array replaces that item.
void PutArrayItem(HostCosObj array, int32_t index, HostCosObj value) {
    faults().enter("HostCosPutArrayItem");
    CosRef ref = arrayOf(array);
    if (index < 0)
        raise(IndexOutOfRange);
    // The value is prepared before any padding, so a value that valueFor refuses leaves the array
    // unchanged.
    QPDFObjectHandle item =
        ref.doc->newObjects().prepareStore(ref.object, valueFor(*ref.doc, value));
    while (ref.object.getArrayNItems() < index)
        ref.object.appendItem(QPDFObjectHandle::newNull());
    if (index == ref.object.getArrayNItems())
        ref.object.appendItem(item);
    else
        ref.object.setArrayItem(index, item);
    ref.doc->cos().changed(ref.object);
    ref.doc->markModified();
}

// The index may equal the length, which appends; anything larger raises IndexOutOfRange, so
// insertion never pads. With length 3, index 3 appends and index 4 raises.
void InsertArrayItem(HostCosObj array, int32_t index, HostCosObj value) {
    faults().enter("HostCosInsertArrayItem");
    CosRef ref = arrayOf(array);
    if (index < 0 || index > ref.object.getArrayNItems())
        raise(IndexOutOfRange);
    QPDFObjectHandle item =
        ref.doc->newObjects().prepareStore(ref.object, valueFor(*ref.doc, value));
    if (index == ref.object.getArrayNItems())
        ref.object.appendItem(item);
    else
        ref.object.insertItem(index, item);
    ref.doc->cos().changed(ref.object);
    ref.doc->markModified();
}

HostCosObj MakeDict(HostCosDocument doc, uint16_t indirect, int32_t /*capacity*/) {
    // This is the only entry in the table that acts on the result of faults().enter. When it
    // returns true, the null handle is answered and nothing is made.
    if (faults().enter("HostCosMakeDict"))
        return HostCosObj{0, 0}; // the failure answer callers test for: not a dictionary
    return made(doc, indirect, QPDFObjectHandle::newDictionary());
}

HostCosObj MakeArray(HostCosDocument doc, uint16_t indirect, int32_t /*capacity*/) {
    faults().enter("HostCosMakeArray");
    return made(doc, indirect, QPDFObjectHandle::newArray());
}

// The null object is never allocated: it is the {0, 0} handle, which cosRef and GetTypeCode read
// as null. It belongs to no document, and FreeObject returns early for it.
HostCosObj MakeNull() {
    faults().enter("HostCosMakeNull");
    return HostCosObj{0, 0};
}

HostCosObj MakeBoolean(HostCosDocument doc, uint16_t indirect, uint16_t value) {
    faults().enter("HostCosMakeBoolean");
    // Any non-zero value makes true.
    return made(doc, indirect, QPDFObjectHandle::newBool(value != 0));
}

HostCosObj MakeInteger(HostCosDocument doc, uint16_t indirect, int32_t value) {
    faults().enter("HostCosMakeInteger");
    return made(doc, indirect, QPDFObjectHandle::newInteger(value));
}

// makeReal raises BadParameter for NaN or an infinity before anything is made or marked modified.
HostCosObj MakeReal(HostCosDocument doc, uint16_t indirect, float value) {
    faults().enter("HostCosMakeReal");
    return made(doc, indirect, makeReal(value));
}

// Empty names and names with a NUL byte are refused. A NUL can only arrive through
// MakeNameFromAtom, since MakeName's C string ends at its first NUL. The qpdf name gets the
// leading slash that ReadNameAtom strips again.
HostCosObj makeName(HostCosDocument doc, uint16_t indirect, const std::string& bytes) {
    if (bytes.empty() || bytes.find('\0') != std::string::npos)
        raise(BadParameter);
    checkWritableName(bytes);
    atoms().fromBytes(bytes); // every name has its atom
    return made(doc, indirect, QPDFObjectHandle::newName("/" + bytes));
}

HostCosObj MakeName(HostCosDocument doc, uint16_t indirect, const char* text) {
    faults().enter("HostCosMakeName");
    if (text == nullptr)
        raise(BadParameter);
    return makeName(doc, indirect, text);
}

HostCosObj MakeNameFromAtom(HostCosDocument doc, uint16_t indirect, HostAtom atom) {
    faults().enter("HostCosMakeNameFromAtom");
    if (atom == HostNullAtom)
        raise(BadParameter);
    return makeName(doc, indirect, atoms().toString(atom));
}

// A null pointer is accepted only with length 0 and gives an empty string. The bytes are copied by
// length, so embedded NUL bytes are kept.
HostCosObj MakeString(HostCosDocument doc, uint16_t indirect, const char* bytes, int32_t length) {
    faults().enter("HostCosMakeString");
    if (length < 0 || (bytes == nullptr && length > 0))
        raise(BadParameter);
    return made(doc, indirect,
                QPDFObjectHandle::newString(
                    std::string(bytes == nullptr ? "" : bytes, static_cast<size_t>(length))));
}

// Streams are always indirect objects in PDF, whatever the flag says. With sourceIsDecoded the
// bytes are stored as they are, without a filter; otherwise they are stored as they are and the
// attributes' "Filter" and "DecodeParms" describe them. encodeParams is not used: the host
// stores unfiltered data.
HostCosObj MakeStream(HostCosDocument cosDoc, uint16_t /*indirect*/, HostStream source,
                      int32_t sourceStart, uint16_t sourceIsDecoded, HostCosObj attributes,
                      HostCosObj /*encodeParams*/, int32_t length) {
    faults().enter("HostCosMakeStream");
    Document& doc = documents().fromCos(cosDoc);
    if (length < 0 || sourceStart < 0)
        raise(BadParameter);
    // With length 0 the source is neither read nor required, and the stream holds no data.
    std::string data(static_cast<size_t>(length), '\0');
    if (length > 0) {
        if (source == nullptr)
            raise(BadParameter);
        ReadStream& in = streams().get(source);
        // Example: with sourceStart 4 and length 10 on a source of 12 bytes, the skip returns 4
        // but the read returns 8 rather than 10, so BadParameter is raised.
        if (in.skip(static_cast<size_t>(sourceStart)) != static_cast<size_t>(sourceStart) ||
            in.read(data.data(), 1, data.size()) != data.size())
            raise(BadParameter); // the source holds fewer bytes than asked for
    }
    QPDFObjectHandle attributeDict;
    // The null handle means no attributes. Otherwise the handle must be a dictionary or stream of
    // this same document.
    if (!isNullHandle(attributes)) {
        DictRef ref = dictOf(attributes);
        if (ref.doc != &doc)
            raise(BadParameter);
        attributeDict = ref.dict;
    }
    QPDFObjectHandle stream =
        doc.newObjects().makeStream(data, doc.newObjects().refersToDocument(attributeDict));
    QPDFObjectHandle dict = stream.getDict();
    // Attributes are copied key by key, each through prepareStore. /Length is skipped because it
    // is set from length below, and null values are dropped.
    if (attributeDict.isInitialized())
        for (auto& [key, value] : attributeDict.ditems())
            if (key != "/Length" && !value.isNull())
                dict.replaceKey(key, doc.newObjects().prepareStore(dict, value));
    // The removal comes after the copy, so a Filter or DecodeParms given in the attributes is
    // discarded when the source is already decoded.
    if (sourceIsDecoded != 0) {
        dict.removeKey("/Filter");
        dict.removeKey("/DecodeParms");
    }
    // /Length is always the number of bytes read, whatever the attributes held.
    dict.replaceKey("/Length", QPDFObjectHandle::newInteger(length));
    doc.markModified();
    return cosHandle(doc, stream);
}

HostCosObj GetStreamDict(HostCosObj stream) {
    faults().enter("HostCosGetStreamDict");
    CosRef ref = ofType(stream, &QPDFObjectHandle::isStream);
    return cosHandle(*ref.doc, ref.object.getDict());
}

// An integer /Length is answered as it stands. Otherwise the size of the stored, undecoded data is
// measured.
int32_t GetStreamLength(HostCosObj stream) {
    faults().enter("HostCosGetStreamLength");
    CosRef ref = ofType(stream, &QPDFObjectHandle::isStream);
    QPDFObjectHandle length = ref.object.getDict().getKey("/Length");
    if (length.isInteger())
        return static_cast<int32_t>(length.getIntValue());
    return static_cast<int32_t>(ref.object.getRawStreamData()->getSize());
}

// Only the two modes are accepted. Stored gives the bytes as they are held; decoded asks qpdf to
// undo every filter it can (qpdf_dl_all). The bytes are copied into a string the opened stream
// owns.
HostStream OpenStreamData(HostCosObj stream, int32_t mode) {
    faults().enter("HostCosOpenStreamData");
    CosRef ref = ofType(stream, &QPDFObjectHandle::isStream);
    if (mode != HostCosStreamStored && mode != HostCosStreamDecoded)
        raise(BadParameter);
    std::shared_ptr<Buffer> data;
    try {
        data = mode == HostCosStreamStored ? ref.object.getRawStreamData()
                                           : ref.object.getStreamData(qpdf_dl_all);
    } catch (const std::exception&) {
        raise(FileError); // the data cannot be read or its filters cannot be undone
    }
    return streams().openOwned(
        std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
}

// A value outside the int32 range raises WrongObjectType, as if the object were not an integer at
// all.
int32_t ReadInteger(HostCosObj obj) {
    faults().enter("HostCosReadInteger");
    CosRef ref = ofType(obj, &QPDFObjectHandle::isInteger);
    const long long value = ref.object.getIntValue();
    if (value < INT32_MIN || value > INT32_MAX)
        raise(WrongObjectType); // larger than the host's integers
    return static_cast<int32_t>(value);
}

float ReadReal(HostCosObj obj) {
    faults().enter("HostCosReadReal");
    // isNumber accepts integers too, so an integer object also reads as a float here.
    CosRef ref = ofType(obj, &QPDFObjectHandle::isNumber);
    return static_cast<float>(ref.object.getNumericValue());
}

HostBool ReadBoolean(HostCosObj obj) {
    faults().enter("HostCosReadBoolean");
    return ofType(obj, &QPDFObjectHandle::isBool).object.getBoolValue() ? 1 : 0;
}

HostAtom ReadNameAtom(HostCosObj obj) {
    faults().enter("HostCosReadNameAtom");
    CosRef ref = ofType(obj, &QPDFObjectHandle::isName);
    // qpdf's name keeps its leading "/", which is stripped so the atom holds only the name's own
    // bytes.
    return atoms().fromBytes(ref.object.getName().substr(1));
}

// The bytes are kept by the Cos store under the object's id, and the pointer returned points into
// that kept copy. The bytes may contain NULs, so the length, written only when a pointer is given,
// is the real size.
const char* ReadStringBytes(HostCosObj obj, uint32_t* length) {
    faults().enter("HostCosReadStringBytes");
    CosRef ref = ofType(obj, &QPDFObjectHandle::isString);
    const std::string& bytes = ref.doc->cos().keepString(ref.id, ref.object.getStringValue());
    if (length != nullptr)
        *length = static_cast<uint32_t>(bytes.size());
    return bytes.c_str();
}

// The target is resolved before the source is tested for null, so an unknown target raises even
// when copying null. Copying the null handle answers the null handle, and the target is marked
// modified only when a copy is made.
HostCosObj CopyObject(HostCosObj obj, HostCosDocument target, uint16_t deep) {
    faults().enter("HostCosCopyObject");
    CosRef ref = cosRef(obj);
    Document& to = documents().fromCos(target);
    if (ref.doc == nullptr)
        return HostCosObj{0, 0};
    CosCopier copier(ref.doc->newObjects(), to.newObjects(), deep != 0);
    QPDFObjectHandle copy = copier.copy(ref.object);
    to.markModified();
    return cosHandle(to, copy);
}

// Marks the object's direct children freed as well: they live inside it.
void freeDirectChildren(Document& doc, QPDFObjectHandle object, int depth) {
    if (depth > 64)
        return;
    std::vector<QPDFObjectHandle> children;
    if (object.isStream())
        children.push_back(object.getDict());
    else if (object.isDictionary())
        for (auto& [key, value] : object.ditems())
            children.push_back(value);
    else if (object.isArray())
        for (auto& item : object.aitems())
            children.push_back(item);
    for (auto& child : children) {
        if (doc.newObjects().isIndirect(child))
            continue;
        if (uint32_t id = doc.cos().find(child))
            doc.cos().markFreed(id);
        freeDirectChildren(doc, child, depth + 1);
    }
}

// The null handle is ignored. The children are freed first, while the object can still be walked.
// Then the object is forgotten by newObjects, replaced by null if indirect, reported as changed
// and marked freed.
void FreeObject(HostCosObj obj) {
    faults().enter("HostCosFreeObject");
    CosRef ref = cosRef(obj);
    if (ref.doc == nullptr)
        return;
    freeDirectChildren(*ref.doc, ref.object, 0);
    ref.doc->newObjects().forget(ref.object);
    // A scratch stream, or a new object the document never reached, is replaced in the scratch
    // document, which owns it.
    if (ref.object.isIndirect())
        ref.object.getOwningQPDF()->replaceObject(ref.object.getObjGen(),
                                                  QPDFObjectHandle::newNull());
    ref.doc->cos().changed(ref.object);
    ref.doc->cos().markFreed(ref.id);
    ref.doc->markModified();
}

} // namespace

// A function-local static is built once, on the first call, and every call returns that same
// table.
HostCosTable& cosTable() {
    static HostCosTable table{
        .GetRootDict = HOST_QPDF_ENTRY(GetRootDict),
        .GetTypeCode = HOST_QPDF_ENTRY(GetTypeCode),
        .GetDictValue = HOST_QPDF_ENTRY(GetDictValue),
        .GetDictValueByName = HOST_QPDF_ENTRY(GetDictValueByName),
        .PutDictValue = HOST_QPDF_ENTRY(PutDictValue),
        .PutDictValueByName = HOST_QPDF_ENTRY(PutDictValueByName),
        .RemoveDictKey = HOST_QPDF_ENTRY(RemoveDictKey),
        .TestDictKey = HOST_QPDF_ENTRY(TestDictKey),
        .TestDictKeyAtom = HOST_QPDF_ENTRY(TestDictKeyAtom),
        .EnumerateEntries = HOST_QPDF_ENTRY(EnumerateEntries),
        .GetArrayLength = HOST_QPDF_ENTRY(GetArrayLength),
        .GetArrayItem = HOST_QPDF_ENTRY(GetArrayItem),
        .PutArrayItem = HOST_QPDF_ENTRY(PutArrayItem),
        .InsertArrayItem = HOST_QPDF_ENTRY(InsertArrayItem),
        .MakeDict = HOST_QPDF_ENTRY(MakeDict),
        .MakeArray = HOST_QPDF_ENTRY(MakeArray),
        .MakeNull = HOST_QPDF_ENTRY(MakeNull),
        .MakeBoolean = HOST_QPDF_ENTRY(MakeBoolean),
        .MakeInteger = HOST_QPDF_ENTRY(MakeInteger),
        .MakeReal = HOST_QPDF_ENTRY(MakeReal),
        .MakeName = HOST_QPDF_ENTRY(MakeName),
        .MakeNameFromAtom = HOST_QPDF_ENTRY(MakeNameFromAtom),
        .MakeString = HOST_QPDF_ENTRY(MakeString),
        .MakeStream = HOST_QPDF_ENTRY(MakeStream),
        .GetStreamDict = HOST_QPDF_ENTRY(GetStreamDict),
        .GetStreamLength = HOST_QPDF_ENTRY(GetStreamLength),
        .OpenStreamData = HOST_QPDF_ENTRY(OpenStreamData),
        .ReadInteger = HOST_QPDF_ENTRY(ReadInteger),
        .ReadReal = HOST_QPDF_ENTRY(ReadReal),
        .ReadBoolean = HOST_QPDF_ENTRY(ReadBoolean),
        .ReadNameAtom = HOST_QPDF_ENTRY(ReadNameAtom),
        .ReadStringBytes = HOST_QPDF_ENTRY(ReadStringBytes),
        .CopyObject = HOST_QPDF_ENTRY(CopyObject),
        .FreeObject = HOST_QPDF_ENTRY(FreeObject),
    };
    return table;
}

} // namespace host
