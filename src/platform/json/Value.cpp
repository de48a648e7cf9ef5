/*
 * Puts the simdjson DOM parser behind Value and Document. Each Value, Iterator and Range keeps a
 * parser element or iterator as raw bytes in a 16-byte buffer, copied in and out with memcpy, so
 * no header names a parser type. Document::parse takes a parser from a per-thread pool, and the
 * Document gives it back when destroyed. Every Value and member key read from a Document points
 * into that parser's buffers, so it is valid only until the Document is destroyed and the parser
 * goes to the next parse.
 */
#include "platform/json/Value.h"

#include "platform/Text.h"

#include <simdjson.h>

#include <cstring>
#include <vector>

namespace varnoli::json {

namespace dom = simdjson::dom;

namespace {

// These checks make the memcpy round trip in load and store sound: each parser type must fit the
// 16-byte buffers and be copyable as plain bytes.
static_assert(sizeof(dom::element) <= 16 && std::is_trivially_copyable_v<dom::element>);
static_assert(sizeof(dom::array::iterator) <= 16 && std::is_trivially_copyable_v<dom::array::iterator>);
static_assert(sizeof(dom::object::iterator) <= 16 && std::is_trivially_copyable_v<dom::object::iterator>);

// The parser's own iterator behind each of ours.
template <class Item>
struct Underlying;
template <>
struct Underlying<Value> {
    using Iterator = dom::array::iterator;
};
template <>
struct Underlying<Value::Member> {
    using Iterator = dom::object::iterator;
};

// Rebuilds a T from the first sizeof(T) bytes of a buffer, which store filled from a value of the
// same type.
template <class T, std::size_t N>
T load(const std::array<std::byte, N>& storage) {
    T value;
    std::memcpy(static_cast<void*>(&value), storage.data(), sizeof(T));
    return value;
}

template <class T, std::size_t N>
void store(std::array<std::byte, N>& storage, const T& value) {
    std::memcpy(storage.data(), static_cast<const void*>(&value), sizeof(T));
}

// Parsers kept by this thread for reuse; a Document takes one and gives it back.
std::vector<std::unique_ptr<dom::parser>>& parserPool() {
    // There is one pool per thread, so no lock is needed; a Document destroyed on a thread other
    // than the one that parsed it gives its parser to that other thread's pool.
    thread_local std::vector<std::unique_ptr<dom::parser>> pool;
    return pool;
}

}  // namespace

Value::Type Value::type() const {
    // Each parser kind maps to one Type; the return after the switch yields Null for any kind the
    // switch does not name.
    switch (load<dom::element>(storage_).type()) {
        case dom::element_type::NULL_VALUE:
            return Type::Null;
        case dom::element_type::BOOL:
            return Type::Boolean;
        case dom::element_type::INT64:
            return Type::Integer;
        case dom::element_type::UINT64:
            return Type::UnsignedInteger;
        case dom::element_type::DOUBLE:
            return Type::Real;
        case dom::element_type::STRING:
            return Type::String;
        case dom::element_type::ARRAY:
            return Type::Array;
        case dom::element_type::OBJECT:
            return Type::Object;
    }
    return Type::Null;
}

bool Value::toBool() const {
    // value_unsafe skips the parser's own type check, so these accessors give a meaningful result
    // only after type() has confirmed the matching kind, as the codecs check first.
    return load<dom::element>(storage_).get_bool().value_unsafe();
}
qint64 Value::toInt64() const {
    return load<dom::element>(storage_).get_int64().value_unsafe();
}
quint64 Value::toUInt64() const {
    return load<dom::element>(storage_).get_uint64().value_unsafe();
}

// Accepts every number kind and widens integers; above 2^53 this rounds, so 9007199254740993 reads
// back as 9007199254740992.
double Value::toDouble() const {
    const auto element = load<dom::element>(storage_);
    switch (element.type()) {
        case dom::element_type::INT64:
            return static_cast<double>(element.get_int64().value_unsafe());
        case dom::element_type::UINT64:
            return static_cast<double>(element.get_uint64().value_unsafe());
        default:
            return element.get_double().value_unsafe();
    }
}

QString Value::toString() const {
    // The parser's string is raw bytes, so it is turned into a QString through
    // platform::validUtf8.
    const std::string_view text = load<dom::element>(storage_).get_string().value_unsafe();
    return platform::validUtf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

template <class Element>
Value Value::wrap(const Element& element) {
    Value value;
    store(value.storage_, element);
    return value;
}

template <class Item, class Container>
Value::Range<Item> Value::range(const Container& container) {
    Range<Item> items;
    // Begin and end are taken once, here, so a Range holds two positioned iterators and walking it
    // never goes back to the container.
    store(items.first.storage_, container.begin());
    store(items.last.storage_, container.end());
    return items;
}

template <class Item>
Item Value::Iterator<Item>::operator*() const {
    // For an object the key comes alongside the wrapped value; the key is a string_view into the
    // parser's buffers and lives as long as the Document.
    const auto it = load<typename Underlying<Item>::Iterator>(storage_);
    if constexpr (std::is_same_v<Item, Value>) {
        return wrap(*it);
    } else {
        return Member{it.key(), wrap(it.value())};
    }
}

template <class Item>
Value::Iterator<Item>& Value::Iterator<Item>::operator++() {
    // The parser iterator exists only as bytes inside storage_, so it is loaded, advanced and
    // stored back.
    auto it = load<typename Underlying<Item>::Iterator>(storage_);
    ++it;
    store(storage_, it);
    return *this;
}

template <class Item>
bool Value::Iterator<Item>::operator==(const Iterator& other) const {
    using Parsed = typename Underlying<Item>::Iterator;
    // Equality is the parser iterator's own, which is what stops a walk from first at last.
    return load<Parsed>(storage_) == load<Parsed>(other.storage_);
}

// The member definitions live only in this file, so both iterator kinds are instantiated here to
// match the extern declarations in the header.
template class Value::Iterator<Value>;
template class Value::Iterator<Value::Member>;

Value::Range<Value> Value::elements() const {
    return range<Value>(load<dom::element>(storage_).get_array().value_unsafe());
}

qsizetype Value::elementCount() const {
    return static_cast<qsizetype>(load<dom::element>(storage_).get_array().value_unsafe().size());
}

Value::Range<Value::Member> Value::members() const {
    return range<Member>(load<dom::element>(storage_).get_object().value_unsafe());
}

// All three number kinds share one name, so an error text never tells a large unsigned integer
// from a real.
QString typeName(Value::Type type) {
    switch (type) {
        case Value::Type::Null:
            return QStringLiteral("null");
        case Value::Type::Boolean:
            return QStringLiteral("a Boolean");
        case Value::Type::Integer:
        case Value::Type::UnsignedInteger:
        case Value::Type::Real:
            return QStringLiteral("a number");
        case Value::Type::String:
            return QStringLiteral("a string");
        case Value::Type::Array:
            return QStringLiteral("an array");
        case Value::Type::Object:
            return QStringLiteral("an object");
    }
    return {};
}

Document::Document(std::unique_ptr<dom::parser> parser) : parser_(std::move(parser)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

// A moved-from Document holds no parser, so only a live one is handed back to the pool.
Document::~Document() {
    if (parser_) {
        parserPool().push_back(std::move(parser_));
    }
}

std::expected<Document, QString> Document::parse(QByteArrayView bytes) {
    auto& pool = parserPool();
    std::unique_ptr<dom::parser> parser;
    // A parser is made only when this thread's pool is empty; otherwise the most recently returned
    // one is reused.
    if (pool.empty()) {
        parser = std::make_unique<dom::parser>();
    } else {
        parser = std::move(pool.back());
        pool.pop_back();
    }
    dom::element root;
    // Passing true lets the parser copy the input into a padded buffer, since a QByteArrayView
    // promises no spare bytes after its end.
    const auto error =
        parser->parse(bytes.data(), static_cast<std::size_t>(bytes.size()), /*realloc_if_needed=*/true)
            .get(root);
    // The parser goes into the Document before the error check, so a failed parse still returns it
    // to the pool when this Document is destroyed.
    Document document(std::move(parser));
    if (error != simdjson::SUCCESS) {
        return std::unexpected(QString::fromUtf8(simdjson::error_message(error)));
    }
    // The root is set only on success; it refers into the parser now owned by the returned
    // Document.
    document.root_ = Value::wrap(root);
    return document;
}

}  // namespace varnoli::json
