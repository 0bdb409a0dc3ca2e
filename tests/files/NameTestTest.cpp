#include "files/NameTest.h"

#include <gtest/gtest.h>

TEST(NameTest, EachOfTheTwelveCharactersIsRefusedAndNothingElse)
{
    for (QChar c : QStringLiteral("!?#$&%*|\\/<>"))
        EXPECT_TRUE(IsInvalidName(QStringLiteral("Map ") + c + QStringLiteral(" one"))) << c.toLatin1();
    EXPECT_FALSE(IsInvalidName(QStringLiteral("Map (one), v1.2 [final] ~'@^+=;:\"")));
    EXPECT_FALSE(IsInvalidName(QString()));
}
