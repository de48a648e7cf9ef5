#pragma once

// The one strict JSON codec every reply model goes through.
//
// A model is a plain value type that lists its coded members in order:
//
//     struct LogInToken {
//         std::optional<QString> token;
//         static constexpr auto jsonFields() {
//             return std::tuple{json::field("Token", &LogInToken::token)};
//         }
//     };
//
// Decoding matches keys exactly and ignores unknown ones. A missing or null
// key fails the whole reply unless its member is a std::optional; a value of
// another JSON type fails it anywhere. Members outside the table are never
// read or written. Encoding writes the table's keys in order and leaves absent
// optionals out. A type with rules of its own (a tolerant enum, say)
// specialises Codec<T> with `decode(Value, T&, DecodeError&)` and
// `encode(const T&, Writer&)`.

#include "platform/json/DecodeError.h"
#include "platform/json/KeyIndex.h"
#include "platform/json/Value.h"
#include "platform/json/Writer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <cmath>
#include <cstddef>
#include <expected>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

namespace varnoli::json {

template <class Model, class Member>
struct Field {
    std::string_view key;
    Member Model::*member;
};

template <class Model, class Member>
constexpr Field<Model, Member> field(std::string_view key, Member Model::*member) {
    return {key, member};
}

template <class T>
concept CodedModel = requires {
    T::jsonFields();
};

template <class T>
struct Codec;

namespace detail {

bool fail(DecodeError& error, QString reason);
bool typeMismatch(Value value, const char* expected, DecodeError& error);

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

}  // namespace detail

template <>
struct Codec<QString> {
    static bool decode(Value value, QString& out, DecodeError& error) {
        if (value.type() != Value::Type::String) {
            return detail::typeMismatch(value, "a string", error);
        }
        out = value.toString();
        return true;
    }
    static void encode(const QString& value, Writer& writer) { writer.value(value); }
};

template <>
struct Codec<bool> {
    static bool decode(Value value, bool& out, DecodeError& error) {
        if (value.type() != Value::Type::Boolean) {
            return detail::typeMismatch(value, "a Boolean", error);
        }
        out = value.toBool();
        return true;
    }
    static void encode(bool value, Writer& writer) { writer.value(value); }
};

// Any JSON integer within signed 64 bits; a number written with a decimal
// point or an exponent only when it is whole and exact (within 2^53).
template <>
struct Codec<qint64> {
    static bool decode(Value value, qint64& out, DecodeError& error);
    static void encode(qint64 value, Writer& writer) { writer.value(value); }
};

template <>
struct Codec<double> {
    static bool decode(Value value, double& out, DecodeError& error);
    static void encode(double value, Writer& writer) { writer.value(value); }
};

// Inside a list, null stands for an absent element.
template <class T>
struct Codec<std::optional<T>> {
    static bool decode(Value value, std::optional<T>& out, DecodeError& error) {
        if (value.type() == Value::Type::Null) {
            out.reset();
            return true;
        }
        return Codec<T>::decode(value, out.emplace(), error);
    }
    static void encode(const std::optional<T>& value, Writer& writer) {
        if (value) {
            Codec<T>::encode(*value, writer);
        } else {
            writer.null();
        }
    }
};

template <class T>
struct Codec<QList<T>> {
    static bool decode(Value value, QList<T>& out, DecodeError& error) {
        if (value.type() != Value::Type::Array) {
            return detail::typeMismatch(value, "an array", error);
        }
        out.clear();
        out.reserve(value.elementCount());
        qsizetype index = 0;
        for (Value element : value.elements()) {
            if (!Codec<T>::decode(element, out.emplace_back(), error)) {
                error.prependIndex(index);
                return false;
            }
            ++index;
        }
        return true;
    }
    static void encode(const QList<T>& value, Writer& writer) {
        writer.beginArray();
        for (const T& element : value) {
            Codec<T>::encode(element, writer);
        }
        writer.endArray();
    }
};

template <CodedModel T>
struct Codec<T> {
    static bool decode(Value value, T& out, DecodeError& error) {
        if (value.type() != Value::Type::Object) {
            return detail::typeMismatch(value, "an object", error);
        }
        // One walk over the members finds each field's value; the fields then
        // decode in table order, so a reply with several faults always names
        // the same one.
        std::array<std::optional<Value>, fieldCount> found{};
        for (const Value::Member member : value.members()) {
            const std::size_t index = keyIndex.find(member.key);
            // Of a repeated key, the first one counts.
            if (index != keyIndex.notFound && !found[index]) {
                found[index] = member.value;
            }
        }
        return decodeFields(found, out, error, std::make_index_sequence<fieldCount>{});
    }

    static void encode(const T& value, Writer& writer) {
        writer.beginObject();
        std::apply([&](const auto&... field) { (encodeField(field, value, writer), ...); }, fields);
        writer.endObject();
    }

private:
    static constexpr auto fields = T::jsonFields();
    static constexpr std::size_t fieldCount = std::tuple_size_v<decltype(fields)>;
    static constexpr detail::KeyIndex<fieldCount> keyIndex{std::apply(
        [](const auto&... field) { return std::array<std::string_view, fieldCount>{field.key...}; }, fields)};

    template <std::size_t... I>
    static bool decodeFields(const std::array<std::optional<Value>, fieldCount>& found, T& out,
                             DecodeError& error, std::index_sequence<I...>) {
        return (decodeField(found[I], std::get<I>(fields), out, error) && ...);
    }

    template <class Member>
    static bool decodeField(const std::optional<Value>& found, const Field<T, Member>& field, T& out,
                            DecodeError& error) {
        if (!found || found->type() == Value::Type::Null) {
            if constexpr (detail::isOptional<Member>) {
                (out.*field.member).reset();
                return true;
            } else {
                detail::fail(error, found ? QStringLiteral("null where a value is required")
                                          : QStringLiteral("missing required key"));
                error.prependKey(field.key);
                return false;
            }
        }
        if (!Codec<Member>::decode(*found, out.*field.member, error)) {
            error.prependKey(field.key);
            return false;
        }
        return true;
    }

    template <class Member>
    static void encodeField(const Field<T, Member>& field, const T& value, Writer& writer) {
        if constexpr (detail::isOptional<Member>) {
            if (!(value.*field.member)) {
                return;
            }
        }
        writer.key(field.key);
        Codec<Member>::encode(value.*field.member, writer);
    }
};

namespace detail {
std::expected<Document, DecodeError> parseBody(QByteArrayView body);
}

// Decodes a whole reply body. Safe to call on any thread.
template <class T>
std::expected<T, DecodeError> decode(QByteArrayView body) {
    auto document = detail::parseBody(body);
    if (!document) {
        return std::unexpected(document.error());
    }
    T out{};
    DecodeError error;
    if (!Codec<T>::decode(document->root(), out, error)) {
        return std::unexpected(std::move(error));
    }
    return out;
}

template <class T>
QByteArray encode(const T& value) {
    Writer writer;
    Codec<T>::encode(value, writer);
    return writer.finish();
}

}  // namespace varnoli::json
