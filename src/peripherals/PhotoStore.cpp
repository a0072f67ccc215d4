/*
 * Builds the file path for the next camera photo from the file helper's directories and the stored
 * name and extension.
 */
#include "peripherals/PhotoStore.h"

namespace Telk {

PhotoStore::PhotoStore(std::shared_ptr<IFileUtil> fileUtil, QObject* parent)
    : QObject(parent), fileUtil_(std::move(fileUtil))
{
}

void PhotoStore::setLogging(bool on)
{
    if (on == logging_)
        return;
    logging_ = on;
    emit loggingChanged();
}

std::string PhotoStore::photoPath() const
{
    // With logging on, each photo keeps its own name in the writable directory; with it off, every
    // photo goes to one fixed temporary name.
    if (logging_)
        return fileUtil_->writableDir() + "/" + fileName_ + extension_;
    return fileUtil_->temporaryDir() + "/camera_image" + extension_;
}

}  // namespace Telk
