/*
 * Pins how the API's messages behave on the wire, on the bytes themselves and through reflection.
 * Some tests walk the types from apiMessageTypes(), so a new message is covered without a change
 * here; others compare a few chosen messages with literal bytes. In those bytes a tag is the field
 * number times 8 plus the wire type: 0 varint, 1 eight bytes, 2 length-delimited, 5 four bytes.
 * The helpers at the top build byte strings, create messages from descriptors and set fields by
 * type.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "ApiSchemas.h"
#include "ProtoText.h"

namespace OLP_TEST_FILE {

namespace gp = google::protobuf;

namespace {

// Ints, characters and hex values can be mixed in one list; each becomes one byte, and zero bytes
// are kept.
std::string ruleBytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// Creates a message known only by its descriptor. GetPrototype() returns a shared instance that
// the factory owns, so New() makes a fresh one, which the unique_ptr then owns.
std::unique_ptr<gp::Message> newMessage(const gp::Descriptor* d)
{
    return std::unique_ptr<gp::Message>(gp::MessageFactory::generated_factory()->GetPrototype(d)->New());
}

// ListFields() reports singular fields that are present and repeated fields that are not empty.
// Unknown fields are not part of it.
std::vector<const gp::FieldDescriptor*> setFields(const gp::Message& m)
{
    std::vector<const gp::FieldDescriptor*> fields;
    m.GetReflection()->ListFields(m, &fields);
    return fields;
}

// Gives a field some value through reflection (a nested message is set by taking it).
void setSomething(gp::Message& m, const gp::FieldDescriptor* f)
{
    // The setters used below are those for singular fields; a repeated field must not be passed
    // in. Reflection also requires the setter to match the field's C++ type, which the switch
    // ensures.
    const auto* r = m.GetReflection();
    switch (f->cpp_type()) {
    case gp::FieldDescriptor::CPPTYPE_INT32: r->SetInt32(&m, f, 3); break;
    case gp::FieldDescriptor::CPPTYPE_INT64: r->SetInt64(&m, f, 3); break;
    case gp::FieldDescriptor::CPPTYPE_UINT32: r->SetUInt32(&m, f, 3); break;
    case gp::FieldDescriptor::CPPTYPE_UINT64: r->SetUInt64(&m, f, 3); break;
    case gp::FieldDescriptor::CPPTYPE_DOUBLE: r->SetDouble(&m, f, 3); break;
    case gp::FieldDescriptor::CPPTYPE_FLOAT: r->SetFloat(&m, f, 3); break;
    case gp::FieldDescriptor::CPPTYPE_BOOL: r->SetBool(&m, f, true); break;
    // The first declared value exists in any enum, so no number has to be known here.
    case gp::FieldDescriptor::CPPTYPE_ENUM: r->SetEnum(&m, f, f->enum_type()->value(0)); break;
    case gp::FieldDescriptor::CPPTYPE_STRING: r->SetString(&m, f, "x"); break;
    case gp::FieldDescriptor::CPPTYPE_MESSAGE: r->MutableMessage(&m, f); break;
    }
}

} // namespace

TEST(WireRules, AMessageWithNothingSetWritesZeroBytesAndZeroBytesParseToNothingSet)
{
    const auto types = olp::test::apiMessageTypes();
    // Keeps the loop from passing on an empty or shortened list of types.
    ASSERT_GT(types.size(), 400u);
    for (const auto* d : types) {
        auto m = newMessage(d);
        EXPECT_EQ(m->SerializeAsString(), "") << d->full_name();
        // An empty input is a valid message, so the parse must succeed and not just leave the
        // message empty.
        ASSERT_TRUE(m->ParseFromString("")) << d->full_name();
        EXPECT_TRUE(setFields(*m).empty()) << d->full_name();
        EXPECT_TRUE(olp::proto::debugText(*m).isEmpty()) << d->full_name();
    }
}

TEST(WireRules, AFieldSetToItsDefaultIsWrittenAndTheSameFieldNeverSetIsNot)
{
    struct Case {
        const char* what;
        // Both forms come from one function, so the two results can differ through the field
        // alone.
        std::function<std::string(bool set)> write; // writes the message with or without the field
        std::string expected;
    };
    // The expected bytes are a tag followed by the default. 0x1A is 3 * 8 + 2, tag 3 with length
    // 0; 0x21 is 4 * 8 + 1, tag 4 with eight bytes; 0x35 is 6 * 8 + 5, tag 6 with four. A negative
    // int32 is widened to 64 bits first: for -500 the lowest seven bits are 12, giving 0x8C with
    // the continuation bit, the next seven are 124, giving 0xFC, and the sign bits fill the
    // remaining eight bytes.
    const std::vector<Case> cases = {
        {"empty text", [](bool set) { users::GetAuthTokenRequest m; if (set) m.set_push_token(""); return m.SerializeAsString(); },
         ruleBytes({0x1A, 0x00})},
        {"int32 0", [](bool set) { vendors::Receipt m; if (set) m.set_purchase_order_id(0); return m.SerializeAsString(); },
         ruleBytes({0x18, 0x00})},
        {"false", [](bool set) { reports::FilterPreset m; if (set) m.set_global(false); return m.SerializeAsString(); },
         ruleBytes({0x38, 0x00})},
        {"first enum value", [](bool set) { visits::ListVisitsRequest m; if (set) m.set_work_completed(visits::Completed); return m.SerializeAsString(); },
         ruleBytes({0x30, 0x00})},
        {"double 0.0", [](bool set) { commissions_subsidies::CommissionStatement m; if (set) m.set_adjustment(0.0); return m.SerializeAsString(); },
         ruleBytes({0x21, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"float 0.0", [](bool set) { taxes::TaxItem m; if (set) m.set_rate(0.0f); return m.SerializeAsString(); },
         ruleBytes({0x35, 0, 0, 0, 0})},
        {"empty nested message", [](bool set) { routes::SetScheduleItem m; if (set) m.mutable_range_start(); return m.SerializeAsString(); },
         ruleBytes({0x3A, 0x00})},
        {"negative int32 takes ten bytes", [](bool set) { vendors::ReceiptItem m; if (set) m.set_cost(-500); return m.SerializeAsString(); },
         ruleBytes({0x28, 0x8C, 0xFC, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
    };
    for (const auto& c : cases) {
        // The first line shows that presence decides about writing, not the value; the second that
        // the bytes come from the field and nothing else in the message.
        EXPECT_EQ(c.write(true), c.expected) << c.what;
        EXPECT_EQ(c.write(false), "") << c.what;
    }

    // Presence comes back with the parsed bytes, and clearing takes it away again.
    users::GetAuthTokenRequest parsed;
    ASSERT_TRUE(parsed.ParseFromString(ruleBytes({0x1A, 0x00})));
    EXPECT_TRUE(parsed.has_push_token());
    parsed.Clear();
    EXPECT_FALSE(parsed.has_push_token());
    EXPECT_EQ(parsed.SerializeAsString(), "");
}

TEST(WireRules, RepeatedNumbersAreWrittenOnePairPerElementAndAcceptedPacked)
{
    vendors::DeleteProductsRequest m;
    m.add_vendor_product_ids(1);
    m.add_vendor_product_ids(2);
    m.add_vendor_product_ids(3);
    // The tag 0x08 (tag 1, varint) is repeated before each number. A packed list would have one
    // 0x0A, a length and the bare numbers.
    EXPECT_EQ(m.SerializeAsString(), ruleBytes({0x08, 0x01, 0x08, 0x02, 0x08, 0x03}));

    vendors::DeleteProductsRequest packed;
    // 0x0A is the same tag 1 but length-delimited: three bytes follow, one per number. The parser
    // takes this form although the field is not declared packed.
    ASSERT_TRUE(packed.ParseFromString(ruleBytes({0x0A, 0x03, 0x01, 0x02, 0x03})));
    EXPECT_EQ(std::vector<int>(packed.vendor_product_ids().begin(), packed.vendor_product_ids().end()), (std::vector<int>{1, 2, 3}));
    // A packed run and single entries of the same field append to one list.
    ASSERT_TRUE(packed.MergeFromString(ruleBytes({0x08, 0x04, 0x0A, 0x01, 0x05})));
    // MergeFromString() keeps what is there, so the 4 and the packed 5 join 1, 2, 3 in the order
    // they were read. ParseFromString() would have cleared the list first.
    EXPECT_EQ(std::vector<int>(packed.vendor_product_ids().begin(), packed.vendor_product_ids().end()), (std::vector<int>{1, 2, 3, 4, 5}));
    // The form that was read is not remembered: after packed input the list is still written with
    // one tag per element.
    EXPECT_EQ(packed.SerializeAsString(), ruleBytes({0x08, 1, 0x08, 2, 0x08, 3, 0x08, 4, 0x08, 5}));

    // Enums and truth values too: product types are tag 30, the open days tag 32, one entry each.
    locations::PointOfSale pos;
    // The days are added first but written last, since fields go out by tag. 0xF0 0x01 is 112 +
    // 128 = 240 = 30 * 8 and 0x80 0x02 is 2 * 128 = 256 = 32 * 8. false gets an entry too, because
    // position in the list matters.
    pos.add_open_on(true);
    pos.add_open_on(false);
    pos.add_product_types(locations::Snack);
    EXPECT_EQ(pos.SerializeAsString(), ruleBytes({0xF0, 0x01, 0x01, 0x80, 0x02, 0x01, 0x80, 0x02, 0x00}));

    // No repeated number, truth value or enum of the API is declared packed.
    for (const auto* d : olp::test::apiMessageTypes()) {
        for (int i = 0; i < d->field_count(); ++i) {
            const auto* f = d->field(i);
            // is_packable() leaves out text, bytes and messages, for which packing does not exist.
            if (f->is_repeated() && f->is_packable()) {
                EXPECT_FALSE(f->is_packed()) << f->full_name();
            }
        }
    }
}

TEST(WireRules, AnUndeclaredEnumNumberParsesReadsAsTheFirstValueAndIsWrittenBack)
{
    struct Case {
        const gp::Descriptor* message;
        const char* field;
        std::string wire;
    };
    // Each wire is one varint field with a number its enum lacks. 0xC8 0x01 is 72 + 128 = 200 = 25
    // * 8, so tag 25, and 0xB0 0x01 is 176 = 22 * 8, so tag 22.
    const std::vector<Case> cases = {
        {locations::PointOfSale::descriptor(), "kind", ruleBytes({0xC8, 0x01, 0x05})},       // PosType has no 5
        {locations::UpsertPointOfSale::descriptor(), "kind", ruleBytes({0xB0, 0x01, 0x05})},
        {accounts::ReasonCode::descriptor(), "pos_type", ruleBytes({0x28, 0x05})},
        {delivery::Invoice::descriptor(), "invoice_type", ruleBytes({0x28, 0x03})},
        {visits::ListVisitsRequest::descriptor(), "work_completed", ruleBytes({0x30, 0x09})},
        {locations::PointOfSale::descriptor(), "product_types", ruleBytes({0xF0, 0x01, 0x07})}, // repeated
    };
    for (const auto& c : cases) {
        auto m = newMessage(c.message);
        ASSERT_TRUE(m->ParseFromString(c.wire)) << c.message->name() << "." << c.field;
        const auto* f = c.message->FindFieldByName(c.field);
        ASSERT_NE(f, nullptr) << c.field;
        const auto* r = m->GetReflection();
        if (f->is_repeated()) {
            // The element does not enter the list at all, so the size a reader sees can be smaller
            // than the number of entries sent.
            EXPECT_EQ(r->FieldSize(*m, f), 0) << c.field;
        } else {
            // The number is kept among the unknown fields, so the field counts as unset and the
            // getter falls back to the enum's first value. Code that needs to notice a newer value
            // cannot do so through the getter.
            EXPECT_FALSE(r->HasField(*m, f)) << c.field;
            EXPECT_EQ(r->GetEnum(*m, f), f->enum_type()->value(0)) << c.field;
            EXPECT_EQ(r->GetEnum(*m, f)->number(), 0) << c.field;
        }
        // Writing the unknown fields back restores the number, so passing a message on loses
        // nothing.
        EXPECT_EQ(m->SerializeAsString(), c.wire) << c.message->name() << "." << c.field;
    }

    locations::PointOfSale pos;
    ASSERT_TRUE(pos.ParseFromString(ruleBytes({0xC8, 0x01, 0x05})));
    EXPECT_EQ(pos.kind(), enums::NO_POS);
    // 5 is a gap with a declared 6 above it, so comparing a number with the largest value is no
    // substitute for PosType_IsValid().
    EXPECT_FALSE(enums::PosType_IsValid(5));
    EXPECT_TRUE(enums::PosType_IsValid(6));
}

TEST(WireRules, UndeclaredFieldsSurviveAParseAndAWriteAfterTheKnownFields)
{
    // tag 9 varint 7, then the known key "k", then tag 10 with the text "hi"
    const std::string received = ruleBytes({0x48, 0x07, 0x0A, 0x01, 'k', 0x52, 0x02, 'h', 'i'});
    help::Entry entry;
    ASSERT_TRUE(entry.ParseFromString(received));
    EXPECT_EQ(entry.key(), "k");
    // The bytes come back in another order than received: known fields first, then the unknown
    // ones in the order they were read. Nothing is lost, but comparing raw bytes before and after
    // would fail.
    EXPECT_EQ(entry.SerializeAsString(), ruleBytes({0x0A, 0x01, 'k', 0x48, 0x07, 0x52, 0x02, 'h', 'i'}));

    // Inside a nested message as well, and through a change of a known field.
    help::GetEntryResponse response;
    // Wraps the nine received bytes as field 1 of the response. One byte is enough for the length
    // because it is below 128.
    ASSERT_TRUE(response.ParseFromString(std::string(1, 0x0A) + std::string(1, static_cast<char>(received.size())) + received));
    // Setting a known field must not drop the unknown ones of the same message. In the result,
    // value (0x12, tag 2) falls in after key and before tags 9 and 10.
    response.mutable_entry()->set_value("v");
    help::Entry back;
    ASSERT_TRUE(back.ParseFromString(response.entry().SerializeAsString()));
    EXPECT_EQ(back.SerializeAsString(), ruleBytes({0x0A, 0x01, 'k', 0x12, 0x01, 'v', 0x48, 0x07, 0x52, 0x02, 'h', 'i'}));
}

TEST(WireRules, MalformedBytesFailTheParse)
{
    // The varint 0xFF has its continuation bit set, so another byte would have to follow. 0x0A
    // 0x05 announces five bytes where two are left.
    const std::vector<std::string> malformed = {
        ruleBytes({0x00}),                   // a zero tag
        ruleBytes({0x08}),                   // a tag without its value
        ruleBytes({0x0A, 0x05, 'a', 'b'}),   // a length past the end
        ruleBytes({0x08, 0xFF}),             // a varint cut short
    };
    for (const auto& wire : malformed) {
        help::Entry m;
        EXPECT_FALSE(m.ParseFromString(wire)) << wire.size();
    }
}

TEST(WireRules, SettingOneMemberOfAOneofUnsetsTheOther)
{
    // Every oneof of the API: setting a member clears the one set before.
    int oneofs = 0;
    for (const auto* d : olp::test::apiMessageTypes()) {
        for (int o = 0; o < d->oneof_decl_count(); ++o) {
            const auto* group = d->oneof_decl(o);
            ++oneofs;
            // Runs over ordered pairs, so a group of three members gives six checks and each
            // member is tried both as the earlier and as the later one. Members of a oneof cannot
            // be repeated, which is what setSomething() needs.
            for (int a = 0; a < group->field_count(); ++a) {
                for (int b = 0; b < group->field_count(); ++b) {
                    if (a == b)
                        continue;
                    // A fresh message for each pair, so no member set by an earlier pair can
                    // influence the result.
                    auto m = newMessage(d);
                    setSomething(*m, group->field(a));
                    setSomething(*m, group->field(b));
                    EXPECT_FALSE(m->GetReflection()->HasField(*m, group->field(a))) << group->field(a)->full_name();
                    EXPECT_TRUE(m->GetReflection()->HasField(*m, group->field(b))) << group->field(b)->full_name();
                }
            }
        }
    }
    // Fails when a oneof is added or removed, and keeps the loops above from passing without
    // having checked one.
    EXPECT_EQ(oneofs, 6);

    routes::ScheduleRange range;
    range.mutable_pick_order_adjustment()->set_adjustment(0.15f);
    // Taking the mutable pointer already selects holiday, though nothing is set in it. It is
    // written as 0x62 0x00: tag 12 (12 * 8 + 2) with length 0.
    range.mutable_holiday();
    EXPECT_FALSE(range.has_pick_order_adjustment());
    EXPECT_TRUE(range.has_holiday());
    EXPECT_EQ(range.SerializeAsString(), ruleBytes({0x62, 0x00}));

    // Bytes that carry two members: the last one read wins.
    report_generator::GenerateRequest request;
    // job_id "j" comes first, then parameters: 0x12 0x02 announces two bytes, in which 0x28 0x05
    // sets limit, tag 5, to 5.
    ASSERT_TRUE(request.ParseFromString(ruleBytes({0x0A, 0x01, 'j', 0x12, 0x02, 0x28, 0x05})));
    EXPECT_FALSE(request.has_job_id());
    ASSERT_TRUE(request.has_parameters());
    EXPECT_EQ(request.parameters().limit(), 5);
    // The member that lost is gone for good; it is not kept among the unknown fields and does not
    // reappear in the output.
    EXPECT_EQ(request.SerializeAsString(), ruleBytes({0x12, 0x02, 0x28, 0x05}));
}

TEST(WireRules, AClonedMessageIsIndependentOfTheOriginal)
{
    accounts::Account original;
    original.set_id(5);
    original.add_tags()->set_name("Region");
    original.mutable_contacts()->set_phone("1");
    // 0xF8 0x06 is 120 + 6 * 128 = 888 = 111 * 8. Merging leaves the fields set above in place,
    // where a parse would clear them.
    ASSERT_TRUE(original.MergeFromString(ruleBytes({0xF8, 0x06, 0x02}))); // unknown tag 111

    accounts::Account clone(original);
    EXPECT_EQ(clone.SerializeAsString(), original.SerializeAsString()); // unknown fields included
    // Changes one part of each kind in the clone: a repeated field, an element within it, a nested
    // message and the unknown fields. A copy that shared any of them would show the change in the
    // original below.
    clone.add_tags()->set_name("Zone");
    clone.mutable_tags(0)->add_values("north");
    clone.mutable_contacts()->set_phone("2");
    clone.mutable_unknown_fields()->Clear();

    EXPECT_EQ(original.tags_size(), 1);
    EXPECT_EQ(original.tags(0).values_size(), 0);
    EXPECT_EQ(original.contacts().phone(), "1");
    EXPECT_EQ(original.GetReflection()->GetUnknownFields(original).field_count(), 1);
    EXPECT_EQ(clone.tags_size(), 2);
}

} // namespace OLP_TEST_FILE
