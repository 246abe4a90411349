#pragma once

// A real CUPS queue, "SelvaranPDF", that keeps the file of every job it receives: the PDF Qt
// sends.  It lives on a private scheduler of this test process (its own configuration, spool,
// socket and backend in a temporary folder, needing no root), made the default
// destination of this process alone; the machine's print system is never touched.  The
// scheduler stops and its folder goes when the process ends.

#include <QDateTime>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

// The queue's paper, A4, and the part of it its printer reaches, in points from the top left
// corner: about 4 mm of unprintable edge all round, as on an office printer.
inline const QSizeF KuyruğunKağıdı{595, 842};
inline const QRectF KuyruğunBasılabilirAlanı{12, 12, 571, 818};

// Whether the scheduler's program is on this machine at all.
bool CupsZamanlayıcısıKurulu();
// Empty when the queue is ready; otherwise why it cannot be.  Settings of the user's own
// (~/.cups) are not read: the process's home becomes a folder of the scheduler's.
QString CupsPdfKuyruğunuHazırla();

// At the start of a test that prints: skipped only when the scheduler's program is not
// installed; a scheduler that cannot be started or answers wrongly fails the test.
#define CUPS_PDF_KUYRUGU_GEREKLI()                                            \
  do {                                                                        \
    if (!CupsZamanlayıcısıKurulu()) GTEST_SKIP() << "cupsd is not installed"; \
    const QString kuyrukHatası = CupsPdfKuyruğunuHazırla();                   \
    if (!kuyrukHatası.isEmpty()) FAIL() << kuyrukHatası.toStdString();        \
  } while (false)

// Waits for a PDF received after `sonra` whose text is the heading, an empty line and then the
// verse (line wrapping aside).  Returns an empty text when found, otherwise what the PDFs
// received since then read.  The PDF is deleted, unless pdfYolu asks for its path: then it
// stays until the process ends.
QString PdfiBekle(const QDateTime& sonra, const QString& başlık, const QString& ayet,
                  QString* pdfYolu = nullptr);

// The same for a PDF whose text (pdftotext -layout) uygunMu accepts.
QString PdfiBekle(const QDateTime& sonra, const std::function<bool(const QString&)>& uygunMu,
                  QString* pdfYolu = nullptr);
