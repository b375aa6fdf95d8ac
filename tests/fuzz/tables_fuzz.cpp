/*
 * Parses the input as rows of several table types in turn and aborts if one yields more rows than
 * the text has lines.
 */
#include "fuzz.h"

#include "data/tables/table_reader.h"
#include "data/tables/table_rows.h"

namespace vessimor {
namespace {

template <class Row>
void ReadAs(std::string_view text) {
    std::vector<Row> rows;
    ReadRows(text, rows);
    Demand(rows.size() <= Split(text, '\n').size());
}

} // namespace

void Fuzz(std::string_view input) {
    ReadAs<LocalizingT>(input);
    ReadAs<ShopList>(input);
    ReadAs<MissionGold>(input);
    ReadAs<GPGSAchivement>(input);
    ReadAs<CpInfo>(input);
    ReadAs<FreeBox>(input);
    ReadAs<ADPresentData>(input);
}

} // namespace vessimor
