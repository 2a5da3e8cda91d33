#pragma once

#include <string>

#include <QString>
#include <QStringList>

#include <google/protobuf/repeated_ptr_field.h>

// The strings of messages as texts and back, one by one and as repeated fields.

namespace olp {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

inline QStringList toStringList(const google::protobuf::RepeatedPtrField<std::string>& texts)
{
    QStringList out;
    out.reserve(texts.size());
    for (const std::string& t : texts)
        out << QString::fromStdString(t);
    return out;
}

inline void fillRepeated(google::protobuf::RepeatedPtrField<std::string>* out, const QStringList& texts)
{
    for (const QString& t : texts)
        out->Add(t.toStdString());
}

} // namespace olp
