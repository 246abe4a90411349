#pragma once

// The host's store for a control's saved layout: named values kept in the order written.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

class ÖzellikTorbası {
 public:
  // An entry equal to its default is not written (and drops an earlier entry of that name).
  void Yaz(const QString& ad, const QVariant& değer, const QVariant& varsayılan);
  // A missing entry reads as its default.
  QVariant Oku(const QString& ad, const QVariant& varsayılan) const;
  // The names of the entries, in the order they were written.
  QStringList Adlar() const;

 private:
  QList<std::pair<QString, QVariant>> girdiler_;
};
