// The requests and answers of the publishing platform's server. The field names are the JSON keys, in their order.
#pragma once

#include <string>
#include <vector>

namespace vessimor {

// Hands the visitor a member's name and the member itself: RECORD_FIELD(userId) becomes
// field("userId", record.userId). It works only where the parameters are called record and field.
// Since the key is made from the member's name, renaming a member changes the JSON.
#define RECORD_FIELD(name) field(#name, record.name)

struct MailList {
    std::string userId;
    // With only userId set, the request asks for page 1 with a listCount of 10.
    int listCount = 10;
    int page = 1;

    // A friend defined inside its record is found through the argument's type, so the same
    // unqualified call works for each record here. The reference is not const, which lets a
    // visitor fill the members as well as read them.
    friend void ListFields(MailList& record, auto field) {
        RECORD_FIELD(userId);
        RECORD_FIELD(listCount);
        RECORD_FIELD(page);
    }
};

struct Item_info {
    int type = 0;
    int grade = 0;
    int value = 0;

    friend void ListFields(Item_info& record, auto field) {
        RECORD_FIELD(type);
        RECORD_FIELD(grade);
        RECORD_FIELD(value);
    }
};

struct Send_MailList {
    std::string senderName;
    std::string reciverId;
    std::string message;
    std::string confirmation{};
    // This is text within the outer record, not a nested object, so its quotes are escaped when
    // the record becomes JSON.
    std::string item; // the JSON of an Item_info

    friend void ListFields(Send_MailList& record, auto field) {
        RECORD_FIELD(senderName);
        RECORD_FIELD(reciverId);
        RECORD_FIELD(message);
        RECORD_FIELD(confirmation);
        RECORD_FIELD(item);
    }
};

struct Del_Mail {
    std::string mailId;

    friend void ListFields(Del_Mail& record, auto field) { RECORD_FIELD(mailId); }
};

struct Req_Coupon {
    std::string coupon;
    std::string userId;

    friend void ListFields(Req_Coupon& record, auto field) {
        RECORD_FIELD(coupon);
        RECORD_FIELD(userId);
    }
};

struct Req_DataBackup {
    std::string uid;
    std::string data;

    friend void ListFields(Req_DataBackup& record, auto field) {
        RECORD_FIELD(uid);
        RECORD_FIELD(data);
    }
};

struct Req_DataRestore {
    std::string uid;

    friend void ListFields(Req_DataRestore& record, auto field) { RECORD_FIELD(uid); }
};

struct Rev_Mail {
    std::string mailId;
    std::string message;
    std::string sender;
    std::string confirmation;
    std::string item; // gold, in decimal

    friend void ListFields(Rev_Mail& record, auto field) {
        RECORD_FIELD(mailId);
        RECORD_FIELD(message);
        RECORD_FIELD(sender);
        RECORD_FIELD(confirmation);
        RECORD_FIELD(item);
    }
};

struct Rev_mailList {
    // The visitor receives the whole vector and has to go through Rev_Mail's own ListFields for
    // the elements.
    std::vector<Rev_Mail> result;

    friend void ListFields(Rev_mailList& record, auto field) { RECORD_FIELD(result); }
};

struct Rev_sendMail {
    // Stays false until an answer sets it, so an unfilled record reads as a failure.
    bool success = false;

    friend void ListFields(Rev_sendMail& record, auto field) { RECORD_FIELD(success); }
};

using Rev_delMail = Rev_sendMail;

struct Ack_Coupon {
    bool success = false;
    int detail = 0;   // 0, or the reason for a refusal
    std::string item; // gold, in decimal

    friend void ListFields(Ack_Coupon& record, auto field) {
        RECORD_FIELD(success);
        RECORD_FIELD(detail);
        RECORD_FIELD(item);
    }
};

// Backup and restore share this type through an alias, so a new field appears in both answers.
struct Ack_DataBackup {
    bool success = false;
    int info = 0;
    std::string detail; // in the answer to a restore, the backup

    friend void ListFields(Ack_DataBackup& record, auto field) {
        RECORD_FIELD(success);
        RECORD_FIELD(info);
        RECORD_FIELD(detail);
    }
};

using Ack_DataRestore = Ack_DataBackup;

#undef RECORD_FIELD

} // namespace vessimor
