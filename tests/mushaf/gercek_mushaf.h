#pragma once

// The places and sura names of the real data files, read once through a logged-on copy.

#include <QList>

#include "ayet_referansi.h"
#include "mushaf_yerleri.h"

const MushafYerleri& GerçekYerler();
const QList<SureAdı>& GerçekSureAdları();
