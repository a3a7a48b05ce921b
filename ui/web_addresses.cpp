#include "ui/web_addresses.h"

#include <QStringView>

namespace gunamela::ui {

namespace {

bool IsAddressChar(QChar c) {
  if (c.unicode() >= 0x80) return false;
  const char a = static_cast<char>(c.unicode());
  return (a >= 'a' && a <= 'z') || (a >= 'A' && a <= 'Z') || (a >= '0' && a <= '9') ||
         QLatin1String("-._~:/?#[]@!$&'()*+,;=%").contains(QLatin1Char(a));
}

// A letter, digit or joining character before a match means it is inside a
// longer word ("awww.x", "xhttp://"), not the start of an address.
bool IsWordChar(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') ||
         c == QLatin1Char('_') || c == QLatin1Char('@') || c == QLatin1Char('/');
}

// The length of the scheme or "www." that starts an address at `at`, or 0.
qsizetype PrefixAt(const QString& text, qsizetype at) {
  for (const QLatin1String prefix :
       {QLatin1String("https://"), QLatin1String("http://"), QLatin1String("www.")}) {
    if (QStringView(text).mid(at, prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0) {
      return prefix.size();
    }
  }
  return 0;
}

qsizetype Count(QStringView text, QChar c) { return text.count(c); }

}  // namespace

QList<WebAddress> FindWebAddresses(const QString& text) {
  QList<WebAddress> found;
  qsizetype i = 0;
  while (i < text.size()) {
    const qsizetype prefix = PrefixAt(text, i);
    if (prefix == 0 || (i > 0 && IsWordChar(text[i - 1]))) {
      ++i;
      continue;
    }
    qsizetype end = i + prefix;
    while (end < text.size() && IsAddressChar(text[end])) ++end;
    // Punctuation that closes the sentence, or a bracket opened before the
    // address, does not belong to it.
    while (end > i + prefix) {
      const QChar last = text[end - 1];
      const QStringView so_far = QStringView(text).mid(i, end - i);
      const bool closing_bracket = last == QLatin1Char(')') && Count(so_far, QLatin1Char('(')) <
                                                                   Count(so_far, QLatin1Char(')'));
      if (closing_bracket || QLatin1String(".,;:!?'\"").contains(last)) {
        --end;
      } else {
        break;
      }
    }
    // Something must follow the prefix, and it must start like a host name.
    if (end == i + prefix || !text[i + prefix].isLetterOrNumber()) {
      i += prefix;
      continue;
    }
    WebAddress address;
    address.Start = i;
    address.Length = end - i;
    const QString shown = text.mid(i, end - i);
    const bool bare = shown.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
    address.Href = bare ? QStringLiteral("http://") + shown : shown;
    found.append(address);
    i = end;
  }
  return found;
}

}  // namespace gunamela::ui
