#pragma once
// The maker's addresses: values of the group "Maker" in the program's settings file, read and
// never written. A value that is missing or not of its kind gives the default.
#include <QByteArray>
#include <QString>

// "Maker/Site": an http or https address with a host, without a trailing "/";
// default https://www.zorv-software.example.
QString MakerSite();

// "Maker/Mail": a plain address local@domain; default autor@zorv-software.example.
QString MakerMail();

// "Maker/UpdateKey": base64 of the 32-byte Ed25519 public key that signs the update's version
// files; answers the 32 raw bytes, by default those of the release key the program carries.
QByteArray MakerUpdateKey();
