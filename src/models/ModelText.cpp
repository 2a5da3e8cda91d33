/*
 * Writes values as the default texts that models join in their own text forms. Containers and
 * date-times are built from the simpler overloads, and isoDateTimeText reworks the date-time form.
 * TextCycleGuard shares a per-thread set of object addresses, which stops shared models that refer
 * to each other from recursing without end.
 */
#include "models/ModelText.h"

#include <unordered_set>

#include "ProtoText.h"
#include "core/NumberText.h"

namespace olp {

QString textOf(const QString& v) { return v; }
QString textOf(const char* v) { return v ? QString::fromUtf8(v) : QStringLiteral("null"); }
QString textOf(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
QString textOf(int v) { return QString::number(v); }
QString textOf(unsigned v) { return QString::number(v); }
QString textOf(long v) { return QString::number(v); }
QString textOf(long long v) { return QString::number(v); }
QString textOf(unsigned long v) { return QString::number(v); }
QString textOf(unsigned long long v) { return QString::number(v); }
QString textOf(float v) { return shortestFloatText(v); }
QString textOf(double v) { return shortestDoubleText(v); }

QString textOf(const QDateTime& v)
{
    if (!v.isValid())
        return QStringLiteral("null");
    const QDate date = v.date();
    const QTime time = v.time();
    QString out = QStringLiteral("%1-%2-%3 %4:%5:%6.%7")
                      .arg(date.year(), 4, 10, QLatin1Char('0'))
                      .arg(date.month(), 2, 10, QLatin1Char('0'))
                      .arg(date.day(), 2, 10, QLatin1Char('0'))
                      .arg(time.hour(), 2, 10, QLatin1Char('0'))
                      .arg(time.minute(), 2, 10, QLatin1Char('0'))
                      .arg(time.second(), 2, 10, QLatin1Char('0'))
                      .arg(time.msec(), 3, 10, QLatin1Char('0'));
    // Only the UTC spec gets the suffix; a date-time with another offset or zone prints its own
    // clock fields unmarked.
    if (v.timeSpec() == Qt::UTC)
        out += QLatin1Char('Z');
    return out;
}

QString isoDateTimeText(const QDateTime& v)
{
    // The default text with "T" in place of the blank between the date and the time.
    QString out = textOf(v);
    const qsizetype blank = out.indexOf(QLatin1Char(' '));
    if (v.isValid() && blank >= 0)
        out[blank] = QLatin1Char('T');
    return out;
}

QString textOf(const google::protobuf::Message& m)
{
    return proto::debugText(m);
}

QString textOf(const QStringList& list)
{
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += QStringLiteral(", ");
        // Elements are neither quoted nor escaped, so a single "a, b" prints like two elements.
        out += list[i];
    }
    return out + QStringLiteral("]");
}

// ---------------------------------------------------------------------------------------
// Rings of shared models in text forms

namespace {

std::unordered_set<const void*>& objectsBeingWritten()
{
    // One set per thread needs no lock, and a model being written on another thread isn't mistaken
    // for a ring.
    thread_local std::unordered_set<const void*> objects;
    return objects;
}

} // namespace

// The insert fails when the address is already marked, which means an outer guard holds it. The
// guard must live until the object's nested texts are written.
TextCycleGuard::TextCycleGuard(const void* object)
    : object_(object), reentered_(!objectsBeingWritten().insert(object).second)
{
}

TextCycleGuard::~TextCycleGuard()
{
    // Only the guard that set the mark removes it. In A to B to A, the inner guard for A leaves
    // the mark, so A stays protected while its remaining fields are written.
    if (!reentered_)
        objectsBeingWritten().erase(object_);
}

QString shortModelText(const QString& name, const QString& idText)
{
    return name + QStringLiteral("(id: ") + idText + QStringLiteral(", ...)");
}

} // namespace olp
