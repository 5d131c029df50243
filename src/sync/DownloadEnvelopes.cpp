#include "sync/DownloadEnvelopesImpl.h"

#include "platform/JsonDepth.h"

#include <algorithm>
#include <string>

namespace envelope_detail {

const Json *present(const Json &object, const char *key)
{
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<bool> readStatus(const Json &object, bool required, bool nullAsAbsent)
{
    const Json *v = present(object, "status");
    if (!v || v->is_null()) {
        if (required) throw JsonConversionError("status", "is required");
        if (v && !nullAsAbsent) throw JsonConversionError("status", "must be a boolean, not null");
        return std::nullopt;
    }
    if (!v->is_boolean()) throw JsonConversionError("status", "must be a boolean");
    return v->get<bool>();
}

Json parseObject(const QByteArray &text)
{
    if (text.trimmed().isEmpty()) throw JsonConversionError("", "the answer is empty");
    if (nestsTooDeep(text)) throw JsonConversionError("", "the answer nests deeper than 512 levels");
    Json value = Json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
    if (value.is_discarded()) throw JsonConversionError("", "the answer is not JSON");
    if (!value.is_object()) throw JsonConversionError("", "the answer is not a JSON object");
    return value;
}

}  // namespace envelope_detail

namespace {
Json optionalText(const std::optional<QString> &text) { return text ? Json(text->toStdString()) : Json(nullptr); }
}  // namespace

using namespace envelope_detail;

std::string envelopeProblem(const JsonConversionError &e)
{
    const std::string what = e.what();
    const std::string prefix = "\"" + e.key() + "\": ";
    return what.rfind(prefix, 0) == 0 ? what.substr(prefix.size()) : what;
}

ProductModelN ProductModelN::fromJson(const Json &json)
{
    if (!json.is_object()) throw JsonConversionError("", "the envelope must be a JSON object");
    ProductModelN envelope;
    envelope.status = readStatus(json, false);
    const Json *data = present(json, "data");
    if (!data || data->is_null()) throw JsonConversionError("data", "is required");
    if (!data->is_object()) throw JsonConversionError("data", "must be an object");
    try {
        envelope.data = ProductObject::fromJson(*data);
    } catch (const JsonConversionError &e) {
        throw JsonConversionError("data." + e.key(), envelopeProblem(e));
    }
    if (const Json *time = present(json, "lastUpdatedTime"); time && !time->is_null()) {
        if (!time->is_string()) throw JsonConversionError("lastUpdatedTime", "must be a text");
        envelope.lastUpdatedTime = QString::fromStdString(time->get<std::string>());
    } else if (time) {
        throw JsonConversionError("lastUpdatedTime", "must be a text, not null");
    }
    return envelope;
}

Json ProductModelN::toJson() const
{
    return Json{{"status", status ? Json(*status) : Json(nullptr)}, {"data", data.toJson()}, {"lastUpdatedTime", optionalText(lastUpdatedTime)}};
}

ModifiersRootOne ModifiersRootOne::fromJson(const Json &json)
{
    if (!json.is_object()) throw JsonConversionError("", "the envelope must be a JSON object");
    ModifiersRootOne envelope;
    envelope.status = *readStatus(json, true);
    const Json *data = present(json, "data");
    if (!data || data->is_null()) throw JsonConversionError("data", "is required");
    if (!data->is_object()) throw JsonConversionError("data", "must be an object");
    try {
        envelope.data = ModifiersObject::fromJson(*data);
    } catch (const JsonConversionError &e) {
        throw JsonConversionError("data." + e.key(), envelopeProblem(e));
    }
    return envelope;
}

Json ModifiersRootOne::toJson() const { return Json{{"status", status}, {"data", data.toJson()}}; }

RefreshTicket RefreshTicket::fromJson(const Json &json)
{
    if (!json.is_object()) throw JsonConversionError("", "the answer must be a JSON object");
    RefreshTicket answer;
    answer.status = *readStatus(json, true);
    const Json *orders = present(json, "orders");
    if (!orders || orders->is_null()) throw JsonConversionError("orders", "is required");
    answer.orders = readRecordList<OrderObject>(*orders, "orders");
    return answer;
}

Json RefreshTicket::toJson() const
{
    Json rows = Json::array();
    for (const OrderObject &line : orders) rows.push_back(line.toJson());
    return Json{{"status", status}, {"orders", std::move(rows)}};
}

GroupSyncModel::Data GroupSyncModel::Data::fromJson(const Json &json) { return fromParts(json, nullptr, {}); }

GroupSyncModel::Data GroupSyncModel::Data::fromParts(const Json &json, Data *pre,
    const std::vector<std::string> &preRead)
{
    if (!json.is_object()) throw JsonConversionError("data", "must be an object");
    auto required = [&json](const char *key) -> const Json & {
        const Json *list = present(json, key);
        if (!list || list->is_null()) throw JsonConversionError(key, "is required");
        return *list;
    };
    auto list = [&](auto member, const char *key, const Json &value) {
        using Rows = std::remove_reference_t<decltype(std::declval<Data &>().*member)>;
        if (pre && value.is_array() && std::find(preRead.begin(), preRead.end(), key) != preRead.end())
            return Rows(std::move((*pre).*member));
        return readRecordList<typename Rows::value_type>(value, key);
    };
    Data d;
    d.payment_record = list(&Data::payment_record, "payment_record", required("payment_record"));
    d.ticket = list(&Data::ticket, "ticket", required("ticket"));
    d.orders = list(&Data::orders, "orders", required("orders"));
    d.ordermodifier = list(&Data::ordermodifier, "ordermodifier", required("ordermodifier"));
    d.attendance = list(&Data::attendance, "attendance", required("attendance"));
    d.printer = list(&Data::printer, "printer", required("printer"));
    d.customer = list(&Data::customer, "customer", required("customer"));
    // Read so that a broken opening fails the answer; a terminal keeps only its own openings.
    const Json &openings = required("open_drawer");
    if (!pre || std::find(preRead.begin(), preRead.end(), "open_drawer") == preRead.end() || !openings.is_array())
        readRecordList<DrawerObject>(openings, "open_drawer");
    if (const Json *bookings = present(json, "table_bookings"); bookings && !bookings->is_null())
        d.table_bookings = list(&Data::table_bookings, "table_bookings", *bookings);
    return d;
}

namespace {
GroupSyncModel groupFromParts(const Json &json, GroupSyncModel::Data *pre, const std::vector<std::string> &preRead);
}

GroupSyncModel GroupSyncModel::fromJson(const Json &json) { return groupFromParts(json, nullptr, {}); }

namespace {
GroupSyncModel groupFromParts(const Json &json, GroupSyncModel::Data *pre, const std::vector<std::string> &preRead)
{
    using Data = GroupSyncModel::Data;
    if (!json.is_object()) throw JsonConversionError("", "the answer must be a JSON object");
    GroupSyncModel model;
    if (const Json *status = present(json, "status"); status && !status->is_null()) {
        if (!status->is_boolean()) throw JsonConversionError("status", "must be a boolean");
        model.status = status->get<bool>();
    }
    const Json *data = present(json, "data");
    if (!data || data->is_null()) throw JsonConversionError("data", "is required");
    try {
        model.data = Data::fromParts(*data, pre, preRead);
    } catch (const JsonConversionError &e) {
        if (e.key().rfind("data", 0) == 0) throw;
        throw JsonConversionError("data." + e.key(), envelopeProblem(e));
    }
    if (const Json *time = present(json, "lastUpdatedTime"); time && !time->is_null()) {
        if (!time->is_string()) throw JsonConversionError("lastUpdatedTime", "must be a text");
        model.lastUpdatedTime = QString::fromStdString(time->get<std::string>());
    }
    return model;
}
}  // namespace

GroupSyncModel groupSyncModelFromJson(const QByteArray &text)
{
    GroupSyncModel::Data pre;
    std::vector<DrawerObject> drawers;  // read for their faults only
    BulkEnvelopeReader::ListMember all[] = {
        {"payment_record", BulkEnvelopeReader::sinkFor(pre.payment_record)},
        {"ticket", BulkEnvelopeReader::sinkFor(pre.ticket)},
        {"orders", BulkEnvelopeReader::sinkFor(pre.orders)},
        {"ordermodifier", BulkEnvelopeReader::sinkFor(pre.ordermodifier)},
        {"attendance", BulkEnvelopeReader::sinkFor(pre.attendance)},
        {"printer", BulkEnvelopeReader::sinkFor(pre.printer)},
        {"customer", BulkEnvelopeReader::sinkFor(pre.customer)},
        {"table_bookings", BulkEnvelopeReader::sinkFor(pre.table_bookings)},
        {"open_drawer", BulkEnvelopeReader::sinkFor(drawers)},
    };
    Json shell;
    if (BulkEnvelopeReader::read(text, all, true, shell)) {
        std::vector<std::string> preRead;
        for (const auto &l : all)
            if (l.read) preRead.emplace_back(l.key);
        try {
            return groupFromParts(shell, &pre, preRead);
        } catch (const std::exception &) {
            // the ordinary reading below names the fault
        }
    }
    return GroupSyncModel::fromJson(parseObject(text));
}
