#pragma once
// The maker's addresses: values of the group "Maker" in the program's settings file, read and
// never written. A value that is missing or not of its kind gives the default.
#include <QString>

// "Maker/Site": an http or https address with a host, without a trailing "/";
// default https://www.zorv-software.example.
QString MakerSite();

// "Maker/Mail": a plain address local@domain; default autor@zorv-software.example.
QString MakerMail();
