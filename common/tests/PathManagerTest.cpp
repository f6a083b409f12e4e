#include "PathManager.h"

#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

TEST(PathManager, EntitiesUnderTheRoot)
{
    nuvtest::TestRoot root;
    EXPECT_EQ(PathManager::getPathOfEntity(PathManager::Entity(5)),
              root.real("/opt/nuvara/var/log/nuvservice.log"));
    EXPECT_EQ(PathManager::getPathOfEntity(PathManager::Entity(6)),
              root.real("/opt/nuvara/etc/nuvservice.properties"));
    EXPECT_EQ(PathManager::getPathOfEntity(PathManager::Entity(11)), root.real("/etc/printers/driver.conf"));
    EXPECT_EQ(PathManager::getPathOfEntity(PathManager::Entity(4)), "");
}
