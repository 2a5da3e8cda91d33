/*
 * Pins the exact text that debugText() gives for a message, blanks and line breaks included. The
 * first test shows the basic form; the second runs a table in which each case builds its messages,
 * dumps them and compares the result with a literal. Any change to the dump's layout has to be
 * made in these literals as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ApiSchemas.h"
#include "ProtoText.h"

namespace OLP_TEST_FILE {

using olp::proto::debugText;

namespace {

// Takes ints so that values from 0x80 up can be listed without a narrowing error. A 0 is kept like
// any other byte, because the string carries its length.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

} // namespace

TEST(ProtoText, AnIdAndANestedPhoneGiveFourLines)
{
    accounts::Account account;
    account.set_id(5);
    account.mutable_contacts()->set_phone("1");
    EXPECT_EQ(debugText(account).toStdString(), "id: 5\ncontacts: {\n  phone: 1\n}\n");
}

TEST(ProtoText, ValuesNamesAndNestingFollowTheDumpRules)
{
    struct Case {
        const char* what;
        std::function<QString()> text;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"fields in tag order, one line per element of a repeated field",
         []() -> QString {
             // push_to is filled before title, yet title is printed first: tags give the order
             // between fields, while the elements of one repeated field stay as added, "b" before
             // "a".
             accounts::Account m;
             m.add_push_to("b");
             m.add_push_to("a");
             m.set_title("T");
             return debugText(m);
         },
         QStringLiteral("title: T\npushTo: b\npushTo: a\n")},
        {"enum names, truth values and whole doubles",
         []() -> QString {
             // The whole number 10 keeps a ".0" as a double, and false is printed because the
             // field was set.
             commissions_subsidies::CommissionSubsidyItem m;
             m.set_rate(10);
             m.set_active(false);
             commissions_subsidies::CommissionStatementItem s;
             s.set_amount_owned(12.25);
             accounts::ReasonCode r;
             r.set_pos_type(enums::VENDING);
             return debugText(m) + debugText(s) + debugText(r);
         },
         QStringLiteral("rate: 10.0\nactive: false\namountOwned: 12.25\nposType: VENDING\n")},
        {"int64 and bytes",
         []() -> QString {
             // The bytes come out as decimal numbers in brackets: 0x2C is 44.
             products::BigDecimal m;
             m.set_scale(-3);
             m.mutable_int_val()->set_value(bytes({0x01, 0x2C}));
             return debugText(m);
         },
         QStringLiteral("scale: -3\nintVal: {\n  value: [1, 44]\n}\n")},
        {"the text's names, explicit schema names and C++ keywords included",
         []() -> QString {
             // The C++ accessors spell some names differently from the text. set_operator_ ends in
             // an underscore because operator is a C++ keyword, and the dump must leave that
             // underscore out.
             customers::Customer c;
             c.set_addr_1("Main St");
             visits::Visit v;
             v.set_hasactualplanogram(true);
             report_generator::Filter f;
             f.set_operator_(report_generator::EQ);
             equipment::Equipment e;
             e.set_use_grouped_meter_1(true);
             return debugText(c) + debugText(v) + debugText(f) + debugText(e);
         },
         QStringLiteral("addr1: Main St\nhasActualPlanogram: true\noperator: EQ\nuseGroupedMeter1: true\n")},
        {"deeper nesting lengthens the indent by two blanks a level",
         []() -> QString {
             taxes::UpsertTaxesRequest m;
             m.add_areas()->add_taxes()->add_items()->set_id(3);
             return debugText(m);
         },
         QStringLiteral("areas: {\n  taxes: {\n    items: {\n      id: 3\n    }\n  }\n}\n")},
        {"a map entry on one line, its message value in its text form",
         []() -> QString {
             // The value's text starts again without indent, so id has two blanks, not four, and a
             // blank stands between the last brace and the line break.
             service_calls::ListServiceCallsResponse m;
             (*m.mutable_history())[7].add_history_records()->set_id(1);
             return debugText(m);
         },
         QStringLiteral("history: {7 : historyRecords: {\n  id: 1\n}\n} \n")},
        {"unknown fields last, by ascending tag, without indent",
         []() -> QString {
             // 0x28 is tag 5 as a varint (5 * 8 + 0), and 0xAC 0x02 is 44 + 2 * 128 = 300. The
             // entry's length 9 covers three bytes of key, four of tag 10 and two of tag 9. Tag 10
             // arrives before tag 9 but is printed after it.
             help::GetEntryResponse m;
             // entry { key "k", tag 10 "hi", tag 9 = 7 }, then tag 5 = 300 on the outer message
             m.ParseFromString(bytes({0x28, 0xAC, 0x02, 0x0A, 0x09, 0x0A, 0x01, 'k', 0x52, 0x02, 'h', 'i', 0x48, 0x07}));
             return debugText(m);
         },
         QStringLiteral("entry: {\n  key: k\n9: 7\n10: [104, 105]\n}\n5: 300\n")},
    };
    // Comparing as std::string lets a failure print both texts in readable form.
    for (const auto& c : cases)
        EXPECT_EQ(c.text().toStdString(), c.expected.toStdString()) << c.what;
}

} // namespace OLP_TEST_FILE
