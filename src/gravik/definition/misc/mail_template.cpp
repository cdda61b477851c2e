/*
 * Supplies the 35-field MailTemplate layout; Subject_lang takes fields 1 to 17 and Body_lang 18 to
 * 34.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& mailTemplate() {
  static const DbcSchema schema = buildSchema("MailTemplate", "nssssssssssssssssissssssssssssssssi",
                                              {one("ID"), localeBlock("Subject_lang"), localeBlock("Body_lang")});
  return schema;
}

}  // namespace gravik::definition
