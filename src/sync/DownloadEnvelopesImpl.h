#pragma once
// The list envelopes' template, for the files that instantiate its rows: the
// rows are spread over several files so that no one file compiles them all.
#include "sync/BulkEnvelopeReader.h"
#include "sync/DownloadEnvelopes.h"

namespace envelope_detail {
constexpr bool timeRequiredText(EnvelopeShape s) { return s == EnvelopeShape::Strict; }
constexpr bool timeAnyValue(EnvelopeShape s) { return s == EnvelopeShape::StrictAnyTime || s == EnvelopeShape::StrictAnyTimeText; }
constexpr bool statusRequired(EnvelopeShape s)
{
    return s != EnvelopeShape::Products && s != EnvelopeShape::NullAsAbsent && s != EnvelopeShape::Optional
        && s != EnvelopeShape::OptionalList && s != EnvelopeShape::Lenient;
}
constexpr bool dataOptional(EnvelopeShape s) { return s == EnvelopeShape::Optional || s == EnvelopeShape::OptionalList; }
constexpr bool nullAsAbsent(EnvelopeShape s) { return s == EnvelopeShape::NullAsAbsent; }

const Json *present(const Json &object, const char *key);
std::optional<bool> readStatus(const Json &object, bool required, bool nullAsAbsent = false);
// The answer as one JSON object; throws JsonConversionError naming the fault.
Json parseObject(const QByteArray &text);
}  // namespace envelope_detail

template <class T, EnvelopeShape Shape>
ListEnvelope<T, Shape> ListEnvelope<T, Shape>::fromJson(const Json &json)
{
    return fromParts(json, nullptr);
}

template <class T, EnvelopeShape Shape>
ListEnvelope<T, Shape> ListEnvelope<T, Shape>::fromParts(const Json &json, std::vector<T> *rows)
{
    if (!json.is_object()) throw JsonConversionError("", "the envelope must be a JSON object");
    ListEnvelope envelope;
    if constexpr (Shape == EnvelopeShape::Lenient) {
        // A member that is missing or of another kind is left out, never a failure.
        const Json *status = envelope_detail::present(json, "status");
        if (status && status->is_boolean()) envelope.status = status->get<bool>();
        const Json *data = envelope_detail::present(json, "data");
        if (data && data->is_array()) envelope.data = rows ? std::move(*rows) : readRecordList<T>(*data, "data");
        const Json *time = envelope_detail::present(json, "lastUpdatedTime");
        if (time && time->is_string()) envelope.lastUpdatedTime = *time;
        return envelope;
    }
    envelope.status = envelope_detail::readStatus(json, envelope_detail::statusRequired(Shape), envelope_detail::nullAsAbsent(Shape));

    const Json *data = envelope_detail::present(json, "data");
    if (envelope_detail::dataOptional(Shape) && (!data || (Shape == EnvelopeShape::OptionalList && data->is_null()))) {
        // no list at all
    } else {
        if (!data || data->is_null()) throw JsonConversionError("data", "is required");
        if (rows && data->is_array()) envelope.data = std::move(*rows);
        else envelope.data = readRecordList<T>(*data, "data");
    }

    const Json *time = envelope_detail::present(json, "lastUpdatedTime");
    if constexpr (envelope_detail::timeAnyValue(Shape)) {
        if (time && !time->is_null())
            envelope.lastUpdatedTime = Shape == EnvelopeShape::StrictAnyTimeText ? Json(jsonAnyText(*time).toStdString()) : *time;
    } else {
        if (!time || time->is_null()) {
            if (envelope_detail::timeRequiredText(Shape)) throw JsonConversionError("lastUpdatedTime", "is required");
            if (time && !envelope_detail::nullAsAbsent(Shape)) throw JsonConversionError("lastUpdatedTime", "must be a text, not null");
        } else if (!time->is_string()) {
            throw JsonConversionError("lastUpdatedTime", "must be a text");
        } else {
            envelope.lastUpdatedTime = *time;
        }
    }
    return envelope;
}

template <class T, EnvelopeShape Shape>
ListEnvelope<T, Shape> ListEnvelope<T, Shape>::fromText(const QByteArray &text)
{
    std::vector<T> rows;
    BulkEnvelopeReader::ListMember list{"data", BulkEnvelopeReader::sinkFor(rows)};
    Json shell;
    if (BulkEnvelopeReader::read(text, {&list, 1}, false, shell)) {
        try {
            return fromParts(shell, list.read ? &rows : nullptr);
        } catch (const std::exception &) {
            // the ordinary reading below names the fault
        }
    }
    return fromJson(envelope_detail::parseObject(text));
}

template <class T, EnvelopeShape Shape>
Json ListEnvelope<T, Shape>::toJson() const
{
    Json out = Json::object();
    out["status"] = status ? Json(*status) : Json(nullptr);
    if (data) {
        Json rows = Json::array();
        for (const T &row : *data) rows.push_back(row.toJson());
        out["data"] = std::move(rows);
    } else if (Shape != EnvelopeShape::Lenient && Shape != EnvelopeShape::OptionalList) {
        out["data"] = nullptr;
    }
    out["lastUpdatedTime"] = lastUpdatedTime;
    return out;
}

template <class T, EnvelopeShape Shape>
std::optional<QString> ListEnvelope<T, Shape>::lastUpdatedText() const
{
    if (lastUpdatedTime.is_null()) return std::nullopt;
    return jsonAnyText(lastUpdatedTime);
}

template <class T, EnvelopeShape Shape>
const std::vector<T> &ListEnvelope<T, Shape>::rows() const
{
    static const std::vector<T> none;
    return data ? *data : none;
}

#define KOVRA_INSTANTIATE_ENVELOPE(Envelope, decoder, Record, Shape) \
    template struct ListEnvelope<Record, EnvelopeShape::Shape>; \
    Envelope decoder(const QByteArray &text) { return Envelope::fromText(text); }
