/*
 * Builds the JSON text as an nlohmann::ordered_json tree, so object keys keep the order they were
 * written in. A begin call places a new container and pushes it onto a stack, and key() remembers
 * a name for the next value. Each value or container lands in the innermost open container, or
 * becomes the root when none is open. finish() dumps the tree.
 */
#include "platform/json/Writer.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace varnoli::json {

struct Writer::Impl {
    nlohmann::ordered_json root;
    // Each pointer here is to an ancestor of the container being written into, so growing that
    // container moves only its closed children and never a pointer still held.
    std::vector<nlohmann::ordered_json*> open;
    std::string pendingKey;

    // Places `value` where the next value goes and returns it in its new home.
    nlohmann::ordered_json& place(nlohmann::ordered_json value) {
        if (open.empty()) {
            root = std::move(value);
            return root;
        }
        nlohmann::ordered_json& container = *open.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return container.back();
        }
        // A key written twice in one object overwrites the earlier value in its original position.
        nlohmann::ordered_json& slot = container[pendingKey];
        slot = std::move(value);
        return slot;
    }
};

Writer::Writer() : impl_(std::make_unique<Impl>()) {}
Writer::~Writer() = default;

void Writer::beginObject() {
    impl_->open.push_back(&impl_->place(nlohmann::ordered_json::object()));
}
void Writer::endObject() {
    impl_->open.pop_back();
}
void Writer::key(std::string_view name) {
    impl_->pendingKey.assign(name);
}
void Writer::beginArray() {
    impl_->open.push_back(&impl_->place(nlohmann::ordered_json::array()));
}
void Writer::endArray() {
    impl_->open.pop_back();
}

void Writer::null() {
    impl_->place(nullptr);
}
void Writer::value(bool boolean) {
    impl_->place(boolean);
}
void Writer::value(qint64 integer) {
    impl_->place(static_cast<std::int64_t>(integer));
}
void Writer::value(double real) {
    impl_->place(real);
}
void Writer::value(const QString& text) {
    impl_->place(text.toStdString());
}

QByteArray Writer::finish() const {
    // dump() with no indent gives compact text.
    const std::string text = impl_->root.dump();
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace varnoli::json
