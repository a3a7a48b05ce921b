// Finding web addresses in running text, so that a report viewer can make
// them live links: "http://" and "https://" addresses and those that start
// with "www.".
#pragma once

#include <QList>
#include <QString>

namespace gunamela::ui {

struct WebAddress {
  qsizetype Start = 0;   // where the address begins in the text
  qsizetype Length = 0;  // its length in the text
  QString Href;          // what to open: the text, with "http://" before a bare "www."
  friend bool operator==(const WebAddress&, const WebAddress&) = default;
};

// Every address in `text`, in order. An address starts at a word boundary
// and runs to the first character that cannot be part of one; closing
// punctuation of the sentence around it (".", ",", ")", ...) is left out.
QList<WebAddress> FindWebAddresses(const QString& text);

}  // namespace gunamela::ui
