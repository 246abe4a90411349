#pragma once

// A real CUPS queue that prints into PDF files (cups-pdf), made the default destination.  The
// scheduler is started when it is not running, as on a fresh CI machine.

#include <QDateTime>
#include <QString>

// Empty when the queue is ready; otherwise why it cannot be (the caller skips).
QString CupsPdfKuyruğunuHazırla();

// Waits for a PDF printed after `sonra` whose text is the heading, an empty line and then the
// verse (line wrapping aside), then deletes it.  Returns an empty text when found, otherwise
// what the PDFs printed since then read.
QString PdfiBekle(const QDateTime& sonra, const QString& başlık, const QString& ayet);
